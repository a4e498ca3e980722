// The walk over the loaded modules of every process, against real processes.
#include "classlib/runtime/ModuleWalk.h"

#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>

using testing_support::StandIn;
using testing_support::TemporaryFolder;
using testing_support::WindowDriver;

namespace {

// CharUpperBuffW changes the characters in place, so the text is taken by value and the caller's
// string keeps its spelling.
std::wstring upper(std::wstring text)
{
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// The size test must come first: for a tail longer than the text the subtraction would wrap and
// substr would throw. Both sides are put in capitals, so the match ignores letter case.
bool endsWith(const std::wstring& text, const std::wstring& tail)
{
    return text.size() >= tail.size() && upper(text.substr(text.size() - tail.size())) == upper(tail);
}

// Keeps the paths in the order the walk gives them, because the first test compares positions as
// well as presence. A walk with no first entry gives an empty vector.
std::vector<std::wstring> walkAll()
{
    std::vector<std::wstring> paths;
    cl::ModuleWalk walk;
    cl::ModuleEntry entry;
    for (bool more = walk.ModuleFirst(entry); more; more = walk.ModuleNext(entry)) paths.push_back(entry.ExePath);
    return paths;
}

}  // namespace

TEST(ModuleWalk, GivesEveryRunningProgramFirstThenEachModuleOnce)
{
    TemporaryFolder folder;
    StandIn helper(folder.file(L"apps\\qrvls16.exe"));
    testing_support::Process running = WindowDriver::start(helper.path(), L"/stay");
    ASSERT_TRUE(running.valid());
    // The walk may begin only once the helper has recorded its start, or its program file could
    // still be absent from the list.
    ASSERT_TRUE(helper.waitForStarts(1));

    std::vector<std::wstring> paths = walkAll();
    ASSERT_FALSE(paths.empty());

    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // Gives the position of the first path with that ending, or -1. The result is signed so that
    // the checks for at least 0 can tell a missing path.
    auto indexOf = [&](const std::wstring& tail) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (endsWith(paths[i], tail)) return static_cast<long>(i);
        return -1L;
    };
    long helperAt = indexOf(L"\\apps\\qrvls16.exe");
    long selfAt = indexOf(self);
    long libraryAt = indexOf(L"\\kernel32.dll");
    EXPECT_GE(helperAt, 0) << "another process's program file";
    EXPECT_GE(selfAt, 0) << "this program's own file";
    EXPECT_GE(libraryAt, 0) << "a library loaded by this process";
    EXPECT_LT(helperAt, libraryAt) << "programs come before the libraries";
    EXPECT_LT(selfAt, libraryAt);

    // insert reports false for a path already in the set, so a repeat fails here. The capitals
    // make two spellings of one file count as the same.
    std::set<std::wstring> once;
    for (const std::wstring& path : paths) EXPECT_TRUE(once.insert(upper(path)).second) << testing_support::toUtf8(path);
}

TEST(ModuleWalk, AProgramThatHasEndedIsNoLongerWalked)
{
    TemporaryFolder folder;
    StandIn helper(folder.file(L"QUORVELS.EXE"));
    {
        testing_support::Process running = WindowDriver::start(helper.path(), L"/stay");
        ASSERT_TRUE(helper.waitForStarts(1));
        running.terminate();
        // The exit is waited for before the walk, since a process that is still ending could yet
        // be listed.
        ASSERT_TRUE(running.waitForExit(std::chrono::seconds(10)));
    }
    for (const std::wstring& path : walkAll()) EXPECT_FALSE(endsWith(path, L"\\QUORVELS.EXE"));
}
