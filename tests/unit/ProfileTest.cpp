/*
 * Checks the reading of single INI values: ReadPrivateProfile on a named file and ReadProfile on
 * the user's WIN.INI settings. The tests go from found and missing values to the cut at 254
 * characters, the conversion to the system code page, file names without a folder, refused
 * arguments and buffer sizes. Two of them depend on the machine: one is skipped unless the system
 * code page is 1252, and one writes a file into the Windows folder, which it deletes at the end.
 */
#include "classlib/runtime/Profile.h"

#include "classlib/runtime/Exceptions.h"
#include "tests/support/LanguageSetting.h"
#include "tests/support/TestPaths.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

using cl::CodePage;
using cl::ReadPrivateProfile;
using cl::ReadProfile;
using cl::ShortString;

namespace {

ShortString fixture(const wchar_t* name)
{
    return ShortString::fromWide(testing_support::sourceDir() + L"\\fixtures\\profile\\" + name,
                                 CodePage::System);
}

// Returns the message of a raised cl::Exception, or a fixed text when the call went through, so
// that both outcomes can be compared as strings.
std::wstring messageOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const cl::Exception& e) {
        return e.message();
    }
    return L"(nothing raised)";
}

}  // namespace

TEST(ReadPrivateProfile, ReadsKeysWithDefaultsForWhatIsMissing)
{
    const ShortString sample = fixture(L"sample.ini");
    struct Case {
        ShortString file;
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    // Section and key names match in any letter case, so printer/NAME finds the same value as
    // Printer/Name. A missing key, section, file or folder each leads to the default, while a key
    // that is present with nothing after it gives an empty value.
    const Case cases[] = {
        {sample, "Printer", "Name", "KAVRO PRINTER", "KAVRO Test Printer"},
        {sample, "printer", "NAME", "KAVRO PRINTER", "KAVRO Test Printer"},
        {sample, "MODE", "enlock", "NO", "yes"},
        {sample, "EN", "DIR1", "EN", "DISK1,0"},
        {sample, "Mode", "Empty", "NO", ""},  // present but empty: no default
        {sample, "Mode", "JPLock", "NO", "NO"},
        {sample, "Mode", "JPLock", "", ""},
        {sample, "FR", "Disks", "0", "0"},
        {sample, "Mode", "Spaced", "", "two words"},  // the system trims around the value
        {fixture(L"no-such-file.ini"), "Printer", "Name", "KAVRO PRINTER", "KAVRO PRINTER"},
        {fixture(L"no-such-folder\\sample.ini"), "Printer", "Name", "dflt", "dflt"},
    };
    for (const Case& c : cases) {
        ShortString value = ReadPrivateProfile(c.file, c.section, c.key, c.defaultValue);
        EXPECT_EQ(value, c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(value.codePage(), CodePage::System);
    }
}

TEST(ReadPrivateProfile, CutsALongValueAt254Characters)
{
    ShortString value = ReadPrivateProfile(fixture(L"long-value.ini"), "Long", "Value", "");
    std::string digits;
    // Thirty rounds make 300 digits, and the first 254 of them end in 3. Reading the key After
    // then shows that the rest of the long line does not spill into the next one.
    for (int i = 0; i < 30; ++i) digits += "0123456789";
    EXPECT_EQ(value.bytes(), digits.substr(0, 254));
    EXPECT_EQ(ReadPrivateProfile(fixture(L"long-value.ini"), "Long", "After", ""), "next");
}

TEST(ReadPrivateProfile, ConvertsTheValueToTheSystemCodePage)
{
    // The byte 0xFC stands for the u umlaut in code page 1252, so the byte comparison below holds
    // only there.
    if (GetACP() != 1252) GTEST_SKIP() << "needs the Western system code page, not " << GetACP();
    ShortString value = ReadPrivateProfile(fixture(L"western.ini"), "Printer", "Name", "");
    EXPECT_EQ(value.toWide(), L"Drucker f\u00fcr B\u00fcros");
    EXPECT_EQ(value.bytes(), "Drucker f\xfcr B\xfcros");
}

TEST(ReadPrivateProfile, AFileNameWithoutFolderIsNotLookedForInTheWindowsFolder)
{
    // A file of that name in the Windows folder, which the system would read.
    wchar_t windowsDir[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryW(windowsDir, MAX_PATH), 0u);
    // The process id keeps two test runs at the same time from using the same file.
    const std::wstring name = L"cl-unit-profile-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
    const std::wstring planted = std::wstring(windowsDir) + L"\\" + name;
    {
        std::ofstream out(planted.c_str());
        out << "[Printer]\nName=from the Windows folder\n";
    }
    wchar_t direct[64] = {};
    // This is the control: the system function called directly does find the planted file. Without
    // it, the default returned below could simply mean that the file was never written.
    GetPrivateProfileStringW(L"Printer", L"Name", L"", direct, 64, name.c_str());
    EXPECT_STREQ(direct, L"from the Windows folder") << "the system no longer reads such names";

    const ShortString bare = ShortString::fromWide(name, CodePage::System);
    EXPECT_EQ(ReadPrivateProfile(bare, "Printer", "Name", "KAVRO PRINTER"), "KAVRO PRINTER");
    EXPECT_EQ(ReadPrivateProfile("", "Printer", "Name", "KAVRO PRINTER"), "KAVRO PRINTER");
    // The checks after the planting are EXPECT and not ASSERT, so a failure still reaches this
    // line and the file does not stay in the Windows folder.
    DeleteFileW(planted.c_str());
}

TEST(ReadPrivateProfile, RefusesOverLongArgumentsNamingThem)
{
    const ShortString sample = fixture(L"sample.ini");
    const ShortString tooLong(std::string(255, 'x'));
    const ShortString longest(std::string(254, 'x'));
    ASSERT_EQ(tooLong.length(), 255u);

    // The path is longer than 255 characters by the length of the source folder, and the
    // conversion cuts it to 255. That is still one over the limit of 254, so the name is refused
    // and no shortened path is read.
    std::wstring longFile = testing_support::sourceDir() + L"\\" + std::wstring(255, L'x');
    ShortString tooLongFile = ShortString::fromWide(longFile, CodePage::System);
    ASSERT_EQ(tooLongFile.length(), 255u);  // cut to the short string's limit

    EXPECT_EQ(messageOf([&] { ReadPrivateProfile(tooLongFile, "Printer", "Name", "d"); }),
              L"ファイル名が長すぎます (254 文字まで)");
    EXPECT_EQ(messageOf([&] { ReadPrivateProfile(sample, tooLong, "Name", "d"); }),
              L"セクション名が長すぎます (254 文字まで)");
    EXPECT_EQ(messageOf([&] { ReadPrivateProfile(sample, "Printer", tooLong, "d"); }),
              L"キー名が長すぎます (254 文字まで)");
    EXPECT_EQ(messageOf([&] { ReadPrivateProfile(sample, "Printer", "Missing", tooLong); }),
              L"既定値が長すぎます (254 文字まで)");
    // Refused before the folder test: a bare name is no way around it.
    EXPECT_EQ(messageOf([&] { ReadPrivateProfile("X.INI", tooLong, "Name", "d"); }),
              L"セクション名が長すぎます (254 文字まで)");

    // At exactly 254 characters nothing is refused: no key has this name, so the default comes
    // back, and a default of that length is returned whole.
    EXPECT_EQ(ReadPrivateProfile(sample, "Printer", longest, "d"), "d");
    EXPECT_EQ(ReadPrivateProfile(sample, "Printer", "Missing", longest), longest);
}

TEST(ReadProfile, ReadsWinIniIntoABufferOfTheGivenSize)
{
    testing_support::ScopedLanguageSetting language;
    language.set(L"DEUTSCH-LANG");  // 12 characters

    EXPECT_EQ(ReadProfile("intl", "sLanguage", "ENU", 255), "DEUTSCH-LANG");
    // The size counts the closing null, so a buffer of 10 holds 9 characters: DEUTSCH-LANG becomes
    // DEUTSCH-L. In the same way 2 leaves one character, and 0 gives an empty string without an
    // error.
    EXPECT_EQ(ReadProfile("INTL", "slanguage", "ENU", 10), "DEUTSCH-L");
    EXPECT_EQ(ReadProfile("intl", "sLanguage", "ENU", 2), "D");
    EXPECT_EQ(ReadProfile("intl", "sLanguage", "ENU", 0), "");
    EXPECT_EQ(ReadProfile("intl", "sLanguage", "ENU", 10).codePage(), CodePage::System);

    // With the setting gone the key is missing, so the default has to appear from here on.
    language.remove();
    EXPECT_EQ(ReadProfile("intl", "sLanguage", "ENU", 10), "ENU");
    EXPECT_EQ(ReadProfile("cl-unit-no-section", "key", "fallback", 255), "fallback");

    EXPECT_EQ(messageOf([] { ReadProfile("intl", ShortString(std::string(255, 'k')), "ENU", 10); }),
              L"キー名が長すぎます (254 文字まで)");
}
