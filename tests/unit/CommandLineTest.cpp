/*
 * Checks how a raw command line is cut into arguments. Two tests feed literal lines to
 * SplitCommandTail; the last one takes the running process's own line and compares
 * CommandLineArguments with the words shell32 finds in it. bytesOf brings results to plain byte
 * strings, so a code page counts only where a test asks for it.
 */
#include "classlib/runtime/CommandLine.h"

#include <windows.h>

#include <gtest/gtest.h>


using cl::ShortString;
using cl::SplitCommandTail;

namespace {

std::vector<std::string> bytesOf(const std::vector<ShortString>& arguments)
{
    std::vector<std::string> out;
    for (const ShortString& a : arguments) out.push_back(a.bytes());
    return out;
}

}  // namespace

TEST(CommandLine, SkipsTheProgramPathAndSplitsAtBlanksAndControls)
{
    using List = std::vector<std::string>;
    struct Case {
        const wchar_t* line;
        List arguments;
    };
    // Control characters separate words just as blanks and tabs do: "/SET\x01/AUTO\x1f" gives two
    // arguments. Quotes group words only in the program path; after it they stay in the argument
    // as ordinary characters.
    const Case cases[] = {
        {L"\"C:\\Program Files\\x\\FLOPKIT.EXE\" /back", {"/back"}},
        {L"FLOPKIT.EXE  /FR   a.inf", {"/FR", "a.inf"}},
        {L"C:\\CD\\FLOPKIT.EXE\t/FR\t\ta.inf \t b", {"/FR", "a.inf", "b"}},
        {L"KVSETUP.EXE \r\n/SET\x01/AUTO\x1f", {"/SET", "/AUTO"}},
        {L"FLOPKIT.EXE \"my printer.inf\"", {"\"my", "printer.inf\""}},  // quotes are no quoting
        {L"FLOPKIT.EXE /FR \"a.inf\"", {"/FR", "\"a.inf\""}},
        {L"\"C:\\a b\"\\FLOPKIT.EXE /X", {"/X"}},  // quotes inside the program path
        {L"FLOPKIT.EXE", {}},
        {L"FLOPKIT.EXE   ", {}},
        {L"\"C:\\Program Files\\x\\FLOPKIT.EXE\"", {}},
        {L"", {}},
        {L"  FLOPKIT.EXE /BACK", {"/BACK"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bytesOf(SplitCommandTail(c.line)), c.arguments) << testing::PrintToString(std::wstring(c.line));
    }
}

TEST(CommandLine, ArgumentsAreInTheSystemCodePage)
{
    // The byte comparison rests on the system code page having a place for ü; 1252 holds it as one
    // byte.
    if (GetACP() != 1252) GTEST_SKIP() << "needs the Western system code page, not " << GetACP();
    std::vector<ShortString> arguments = SplitCommandTail(L"FLOPKIT.EXE /FR f\u00fcnf.inf");
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[1].codePage(), cl::CodePage::System);
    EXPECT_EQ(arguments[1].toWide(), std::wstring(L"f\u00fcnf.inf"));
}

TEST(CommandLine, ThisProcessHasTheArgumentsItWasStartedWith)
{
    // The system's own split agrees with ours whenever no argument holds a
    // blank or quotation mark, as for the test runner's --gtest_ flags.
    using Split = LPWSTR*(WINAPI*)(LPCWSTR, int*);
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    ASSERT_NE(shell, nullptr);
    // The step through void* keeps compilers from warning about a cast between unlike function
    // pointer types.
    auto split = reinterpret_cast<Split>(
        reinterpret_cast<void*>(GetProcAddress(shell, "CommandLineToArgvW")));
    ASSERT_NE(split, nullptr);
    int count = 0;
    LPWSTR* words = split(GetCommandLineW(), &count);
    ASSERT_NE(words, nullptr);
    std::vector<std::string> expected;
    bool plain = true;
    // Word 0 is the program path, which CommandLineArguments leaves out.
    for (int i = 1; i < count; ++i) {
        std::wstring word = words[i];
        plain = plain && word.find_first_of(L" \t\"") == std::wstring::npos;
        expected.push_back(ShortString::fromWide(word, cl::CodePage::System).bytes());
    }
    // The pointers and the strings lie in one block, so one call frees both; the words were copied
    // out above.
    LocalFree(words);
    if (!plain) GTEST_SKIP() << "started with an argument the system splits differently";

    EXPECT_EQ(bytesOf(cl::CommandLineArguments()), expected)
        << testing::PrintToString(std::wstring(GetCommandLineW()));
}
