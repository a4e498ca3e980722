// Program starts through the system's real process start, with stand-in
// programs that record how they were started.
#include "classlib/runtime/ProgramStart.h"

#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>

using testing_support::StandIn;
using testing_support::TemporaryFolder;

TEST(ProgramStart, AQuotedPathWithBlanksStartsThatProgramAndNoOther)
{
    TemporaryFolder cd;
    StandIn setup(cd.file(L"Driver CD\\setup.exe"));
    // Unquoted, "...\Driver CD\setup.exe" reads as the program "...\Driver"
    // with the argument "CD\setup.exe".
    StandIn decoy(cd.file(L"Driver.exe"));

    // The decoy catches an unquoted start: that is what the quotes prevent.
    ASSERT_GT(cl::ExecProgram(setup.path() + L" /q", SW_SHOW), 31u);
    ASSERT_TRUE(decoy.waitForStarts(1));
    ASSERT_TRUE(setup.starts().empty());

    std::wstring command = cl::QuotedCommand(setup.path(), L"/q /lang=FR");
    EXPECT_EQ(command, L"\"" + setup.path() + L"\" /q /lang=FR");
    EXPECT_GT(cl::ExecProgram(command, SW_SHOW), 31u);
    ASSERT_TRUE(setup.waitForStarts(1));
    EXPECT_EQ(setup.starts()[0].commandLine, command);
    EXPECT_EQ(decoy.starts().size(), 1u);

    EXPECT_EQ(cl::QuotedCommand(setup.path(), L""), L"\"" + setup.path() + L"\"");
}

TEST(ProgramStart, FailedStartsGiveResultsBelow32)
{
    TemporaryFolder cd;
    HANDLE text = CreateFileW(cd.file(L"readme.exe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(text, "not a program", 13, &written, nullptr);
    CloseHandle(text);

    // The system may tell a missing folder as a missing file (Wine does).
    struct Case {
        std::wstring command;
        std::set<unsigned> results;
    };
    const Case cases[] = {
        {cl::QuotedCommand(cd.file(L"missing.exe"), L""), {2}},                   // file not found
        {cl::QuotedCommand(cd.file(L"no folder\\setup.exe"), L""), {2, 3}},       // path not found
        {cl::QuotedCommand(cd.file(L"readme.exe"), L"/q"), {11}},                 // not a program
    };
    for (const Case& c : cases) {
        unsigned result = cl::ExecProgram(c.command, SW_SHOW);
        EXPECT_TRUE(c.results.count(result)) << testing_support::toUtf8(c.command) << " gave " << result;
    }
}

TEST(ProgramStart, AStartThatNeedsElevationGoesThroughTheShellFromTheSystemFolder)
{
    TemporaryFolder cd;
    StandIn setup(cd.file(L"Driver CD\\setup.exe"));
    const std::wstring command = cl::QuotedCommand(setup.path(), L"/q");

    ASSERT_GT(cl::ExecProgram(command, SW_SHOW), 31u);
    ASSERT_TRUE(setup.waitForStarts(1));
    EXPECT_EQ(GetModuleHandleW(L"shell32.dll"), nullptr) << "a start of the user's rights needs no shell";

    // The system refuses the start as it does a program that asks for more
    // rights (ERROR_ELEVATION_REQUIRED).
    cl::overrideProcessStartError(740);
    unsigned result = cl::ExecProgram(command, SW_SHOW);
    cl::overrideProcessStartError(0);
    EXPECT_GT(result, 31u);
    ASSERT_TRUE(setup.waitForStarts(2)) << "the shell started it";
    EXPECT_NE(setup.starts()[1].commandLine.find(L"/q"), std::wstring::npos);

    HMODULE shell = GetModuleHandleW(L"shell32.dll");
    ASSERT_NE(shell, nullptr);
    wchar_t system[MAX_PATH] = {}, loaded[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    GetModuleFileNameW(shell, loaded, MAX_PATH);
    EXPECT_EQ(CompareStringOrdinal(loaded, -1, (std::wstring(system) + L"\\shell32.dll").c_str(), -1, TRUE),
              CSTR_EQUAL)
        << testing_support::toUtf8(loaded);
}
