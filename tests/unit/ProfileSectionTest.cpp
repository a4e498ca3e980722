/*
 * Checks that a section read once as a whole answers each key just as ReadPrivateProfile does when
 * it reads the file key by key. The main test holds no expected values: it writes byte-exact INI
 * files, asks both ways and compares the bytes, so the system's own parsing is the reference. The
 * other tests cover a section far larger than a usual buffer, files that cannot be found, and the
 * length limits on arguments. A ProfileSection takes its data when it is constructed, so the file
 * has to be written before that.
 */
#include "classlib/runtime/ProfileSection.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Profile.h"
#include "tests/support/TemporaryFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using cl::CodePage;
using cl::ProfileSection;
using cl::ReadPrivateProfile;
using cl::ShortString;
using testing_support::TemporaryFolder;

namespace {

// INI files as bytes, each with the keys it is read for.
struct Fixture {
    // Only a label for the failure message; it takes no part in the comparison.
    const char* what;
    std::string bytes;
    std::vector<std::string> keys;
};

// Besides the plain names, the list asks for keys that are easy to get wrong: other letter case,
// blanks around or inside the name, an empty name, a comment mark and a bare equals sign. ITEM1
// next to ITEM10 would show a match on the beginning of a name only.
const std::vector<std::string> ItemKeys = {"ITEM1", "ITEM2", "ITEM3", "ITEM4", "ITEM5", "ITEM6",
                                           "ITEM7", "ITEM8", "ITEM9", "item1", " ITEM2 ", "ITEM10",
                                           "LIST", "ITEM0", "", ";ITEM4", "=", "ITEM 1"};

// Gives the text as the bytes of a little-endian UTF-16 file, starting with the byte order mark FF
// FE. The low byte goes first: U+30D7 becomes D7 30.
std::string utf16le(const std::wstring& text)
{
    std::string bytes = "\xff\xfe";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xff);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

std::string repeated(char c, std::size_t n) { return std::string(n, c); }

std::vector<Fixture> fixtures()
{
    // In the limit fixture the quotes count towards the raw length: ITEM4 to ITEM7 hold 253 to 256
    // digits, so 255 to 258 characters with their quotes, on both sides of the cut. In the fixture
    // of other blanks the literal is split before "form feeds" because f is a hex digit and would
    // be taken into the \x0c escape.
    return {
        {"blanks, quotes and letter case",
         "[Multi]\r\nLIST=3\r\nITEM1=KAVRO Alpha,ALPHA.INF\r\n item2 = KAVRO Beta , BETA.INF \r\n"
         "\tITEM3\t=\t\"quoted, value\"  \r\nITEM4='single'\r\nITEM5=\"unbalanced\r\nITEM6=\"\r\n"
         "ITEM7=''\r\nITEM8=\"a\"b\"\r\nITEM9=\"mixed'\r\n",
         ItemKeys},
        {"the first line of a key, the first section of a name",
         "[Other]\nITEM3=elsewhere\n[multi]\nITEM1=first\nITEM1=second\nitem2=lower first\nITEM2=upper second\n"
         "[MULTI]\nITEM3=second section\nITEM1=in second section\n",
         ItemKeys},
        {"lines without '=', empty values, comments",
         "[Multi]\nITEM1\nITEM1=after the bare line\nITEM2=\nITEM3 =   \n;ITEM4=comment\nITEM4=after the comment\n"
         "# ITEM5=hash\n=no name\nITEM6==x=y\nITEM 1=inner blank\n\n\nITEM7 = a ; not a comment\n",
         ItemKeys},
        {"values at the buffer's limit",
         "[Multi]\nITEM1=" + repeated('1', 300) + "\nITEM2=" + repeated('2', 254) + "\nITEM3=" + repeated('3', 255) +
             "\nITEM4=\"" + repeated('4', 253) + "\"\nITEM5=\"" + repeated('5', 254) + "\"\nITEM6=\"" +
             repeated('6', 255) + "\"\nITEM7=\"" + repeated('7', 256) + "\"\nITEM8='" + repeated('8', 300) + "'\n",
         ItemKeys},
        {"other blanks: tabs, form feeds, the end-of-file mark, a no-break space",
         "[Multi]\r\n\x0bITEM1\x0c=\x0c" "form feeds\x0b\r\nITEM2=end of file\x1a\r\nITEM3=\xa0nbsp\xa0\r\n"
         "\xa0ITEM4=nbsp name\r\nITEM5\t\t=\t\ttabs\t\r\n\x1a",
         ItemKeys},
        {"letters beyond ASCII in names (code page 1252)",
         "[Multi]\r\nITEM\xc9=e acute\r\nitem\xe9=e acute lower\r\nITEM1=Drucker f\xfcr B\xfcros\r\n",
         {"ITEM\xc9", "item\xe9", "ITEM\xe9", "ITEM1"}},
        {"UTF-16 with byte order mark",
         utf16le(L"[Multi]\r\nITEM1=\u30d7\u30ea\u30f3\u30bf,JP.INF\r\n\u0131tem2=dotless i\r\n"
                 L"\u0130TEM3=dotted I\r\nITEM4=f\u00fcr\r\n"),
         {"ITEM1", "ITEM2", "ITEM3", "item3", "ITEM4"}},
        {"UTF-8 with byte order mark",
         "\xef\xbb\xbf[Multi]\r\nITEM1=\xe3\x83\x97\xe3\x83\xaa,JP.INF\r\nITEM2=f\xc3\xbcr\r\n",
         {"ITEM1", "ITEM2", "ITEM3"}},
        {"no such section", "[Multi2]\nITEM1=x\n[ Multi ]\nITEM2=y\n", {"ITEM1", "ITEM2"}},
        {"an empty file", "", {"ITEM1"}},
    };
}

// Defaults with quotes and outer blanks are included because a default may be altered on its way
// through the system function, and the section has to return the same result.
const char* const Defaults[] = {"KAVRO Nimbra,flopkit.inf", "", "\"quoted default\"", "trailing   ",
                                "  leading", "'"};

// Binary mode is needed: in text mode Windows would write each \n as \r\n, and the fixtures with
// bare line feeds would no longer test what they say.
void writeFile(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(path.c_str(), std::ios::binary);
    out << bytes;
}

ShortString shortPath(const std::wstring& path) { return ShortString::fromWide(path, CodePage::System); }

}  // namespace

// Every key of every fixture, with every default, as the system reads it
// key by key.
TEST(ProfileSection, GivesWhatTheProfileFunctionGivesKeyByKey)
{
    TemporaryFolder folder;
    int n = 0;
    for (const Fixture& fixture : fixtures()) {
        // Each fixture gets a file name of its own, case1.ini onwards, so no reading can pick up
        // the contents of the one before.
        const ShortString file = shortPath(folder.file(L"case" + std::to_wstring(++n) + L".ini"));
        // The file is written under the name converted back from the short string, so the writer
        // and both readers use the same path.
        writeFile(file.toWide(), fixture.bytes);
        // Some fixtures spell the section [multi] or [MULTI], so this name also tests that letter
        // case is ignored and that the first matching section counts.
        const ProfileSection section(file, "Multi");
        for (const std::string& keyBytes : fixture.keys) {
            const ShortString key(keyBytes, CodePage::System);
            for (const char* defaultValue : Defaults) {
                const ShortString expected = ReadPrivateProfile(file, "Multi", key, defaultValue);
                const ShortString value = section.value(key, defaultValue);
                EXPECT_EQ(value.bytes(), expected.bytes())
                    << fixture.what << ": key [" << keyBytes << "], default [" << defaultValue << "]";
                EXPECT_EQ(value.codePage(), CodePage::System);
            }
        }
    }
}

TEST(ProfileSection, ReadsOnceAndGrowsItsBufferForALongSection)
{
    TemporaryFolder folder;
    const ShortString file = shortPath(folder.file(L"long.ini"));
    std::string bytes = "[Printer]\r\nName=P\r\n[Multi]\r\nLIST=32767\r\n";
    // The longest of these lines takes 51 bytes and the section comes to more than 1.6 million, so
    // a reader with one fixed small buffer would lose the later items.
    for (int i = 1; i <= 32767; ++i)
        bytes += "ITEM" + std::to_string(i) + "=KAVRO Printer number " + std::to_string(i) + ",PRN" +
                 std::to_string(i) + ".INF\r\n";
    bytes += "[EN]\r\nDisks=1\r\n";
    writeFile(file.toWide(), bytes);

    const ProfileSection section(file, "Multi");
    // The file changed afterwards: the section is what was read.
    writeFile(file.toWide(), "[Multi]\r\nITEM1=changed\r\n");
    EXPECT_EQ(section.value("ITEM1", ""), "KAVRO Printer number 1,PRN1.INF");
    EXPECT_EQ(section.value("ITEM16384", ""), "KAVRO Printer number 16384,PRN16384.INF");
    // The last item is the one a cut reading would lose first; the key after it, ITEM32768, must
    // give the default.
    EXPECT_EQ(section.value("ITEM32767", ""), "KAVRO Printer number 32767,PRN32767.INF");
    EXPECT_EQ(section.value("ITEM32768", "none"), "none");
    EXPECT_EQ(section.value("Name", "none"), "none") << "a key of another section";
}

TEST(ProfileSection, ReadsAsAMissingFileWhatReadPrivateProfileDoes)
{
    TemporaryFolder folder;
    const ShortString missing = shortPath(folder.file(L"no-such-file.ini"));
    const ShortString bare("FLOPKIT.INF");
    // Three ways to have no file: a full path to nothing, a name without a folder, and an empty
    // name. None may raise an exception, and each must give what ReadPrivateProfile makes of the
    // default.
    for (const ShortString& file : {missing, bare, ShortString("")}) {
        const ProfileSection section(file, "Multi");
        for (const char* defaultValue : Defaults)
            EXPECT_EQ(section.value("ITEM1", defaultValue), ReadPrivateProfile(file, "Multi", "ITEM1", defaultValue))
                << file.bytes() << ", default [" << defaultValue << "]";
    }
}

TEST(ProfileSection, RefusesOverLongArgumentsAsReadPrivateProfileDoes)
{
    const ShortString tooLong(std::string(255, 'x'));
    const ShortString longest(std::string(254, 'x'));
    // Turns the outcome into text, so that a call that raises nothing fails the comparison with a
    // readable message. Only cl::Exception is caught; another exception type would end the test as
    // a failure.
    auto messageOf = [](auto read) -> std::wstring {
        try {
            read();
        } catch (const cl::Exception& e) {
            return e.message();
        }
        return L"(nothing raised)";
    };
    // The three characters of the drive and 252 more make 255, one over the limit.
    EXPECT_EQ(messageOf([&] { ProfileSection(ShortString("C:\\" + std::string(252, 'x')), "Multi"); }),
              L"ファイル名が長すぎます (254 文字まで)");
    EXPECT_EQ(messageOf([&] { ProfileSection("C:\\X.INI", tooLong); }), L"セクション名が長すぎます (254 文字まで)");
    // The file name and section name are checked on construction, the key and default on each call
    // of value. This path is short enough to pass, though its folder is missing, so the later
    // refusals come from value itself.
    const ProfileSection section("C:\\no-such-folder\\X.INI", "Multi");
    EXPECT_EQ(messageOf([&] { section.value(tooLong, ""); }), L"キー名が長すぎます (254 文字まで)");
    EXPECT_EQ(messageOf([&] { section.value("ITEM1", tooLong); }), L"既定値が長すぎます (254 文字まで)");
    // 254 characters are still accepted for both, and the default comes back uncut.
    EXPECT_EQ(section.value(longest, longest), longest);
}
