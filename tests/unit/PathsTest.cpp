/*
 * Checks how a path is split into folder and file name, and that the running program's own path is
 * reported in full. The split is driven by tables whose folder and name together give the path
 * back, first with plain ASCII and then with Shift-JIS bytes, where the code page decides what
 * counts as a backslash.
 */
#include "classlib/runtime/Paths.h"

#include <windows.h>

#include <gtest/gtest.h>

using cl::CodePage;
using cl::ExtractFileName;
using cl::ExtractFilePath;
using cl::ShortString;

TEST(Paths, SplitAfterTheLastBackslashOrColon)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // Whichever separator comes last decides, and it stays with the folder. In C:\A\B:c the colon
    // follows the last backslash, so the name is c; in C:\A:B\c the backslash comes later and the
    // earlier colon is passed over.
    const Case cases[] = {
        {"C:\\CD\\FLOPKIT.EXE", "C:\\CD\\", "FLOPKIT.EXE"},
        {"A:FILE", "A:", "FILE"},
        {"NOPATH", "", "NOPATH"},
        {"C:\\CD\\", "C:\\CD\\", ""},
        {"\\\\server\\share\\x.inf", "\\\\server\\share\\", "x.inf"},
        {"C:\\A:B\\c", "C:\\A:B\\", "c"},
        {"C:\\A\\B:c", "C:\\A\\B:", "c"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

// The trail byte of a two-byte character can equal the backslash, so the split has to step by
// characters of the path's code page. Both parts must also carry that code page on, or their bytes
// would later be read wrongly.
TEST(Paths, TrailByte5CIsNoBackslash)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // 表 is 0x95 0x5C in Shift-JIS.
    const Case cases[] = {
        {"C:\\\x95\x5C\\FLOPKIT.EXE", "C:\\\x95\x5C\\", "FLOPKIT.EXE"},
        {"C:\\CD\\\x95\x5C", "C:\\CD\\", "\x95\x5C"},
        {"\x95\x5C", "", "\x95\x5C"},
        {"\x95\x5C\x95\x5C:X", "\x95\x5C\x95\x5C:", "X"},
    };
    for (const Case& c : cases) {
        ShortString path(c.path, CodePage::Japanese);
        ShortString folder = ExtractFilePath(path);
        ShortString name = ExtractFileName(path);
        EXPECT_EQ(folder.bytes(), c.folder);
        EXPECT_EQ(name.bytes(), c.name);
        EXPECT_EQ(folder.codePage(), CodePage::Japanese);
        EXPECT_EQ(name.codePage(), CodePage::Japanese);
    }
    // In code page 1252 the same 0x5C is a backslash.
    EXPECT_EQ(ExtractFileName(ShortString("C:\\CD\\\x95\x5C", CodePage::Western)), "");
}

TEST(Paths, ProgramFilePathIsThisTestProgram)
{
    std::wstring path = cl::ProgramFilePath();
    wchar_t reference[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, reference, MAX_PATH + 1);
    EXPECT_EQ(path, reference);

    const std::wstring name = L"\\unit_tests.exe";
    // This has to stop the test when it fails, because the subtraction in the next line would wrap
    // for a shorter path.
    ASSERT_GT(path.size(), name.size());
    EXPECT_EQ(_wcsicmp(path.substr(path.size() - name.size()).c_str(), name.c_str()), 0) << path;
}
