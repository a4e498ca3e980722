// Commands of the Unix host, run from a Win32 test under Wine.
#include "tests/support/HostShell.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <sstream>

using testing_support::HostCommandResult;
using testing_support::HostShell;
using testing_support::TemporaryFolder;

TEST(HostShell, GivesTheExitStatusOfTheCommand)
{
    struct Case {
        const char* command;
        int status;
    };
    // 124 is also what timeout(1) says when it stops a command.
    const Case cases[] = {{"true", 0}, {"exit 3", 3}, {"false", 1}, {"exit 124", 124}, {"kill -9 $$", 137}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        HostCommandResult r = HostShell::run(c.command);
        EXPECT_TRUE(r.finished);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.succeeded(), c.status == 0);
    }
}

TEST(HostShell, CapturesOutputAndErrors)
{
    HostCommandResult r = HostShell::run("echo out; echo err >&2; echo \"$0\" | grep -q sh && echo shell");
    ASSERT_TRUE(r.succeeded()) << r.output;
    EXPECT_EQ(r.output, "out\nerr\nshell\n");
}

TEST(HostShell, PassesQuotedUtf8TextUnchanged)
{
    TemporaryFolder folder;
    const std::string text = "it's \"\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF\" $HOME `x` \xC3\xBC";
    HostCommandResult r =
        HostShell::run("printf '%s' " + HostShell::quote(text) + " > " + HostShell::quote(folder.unixPath() + "/t"));
    ASSERT_TRUE(r.succeeded()) << r.output;
    std::ifstream in(folder.file(L"t").c_str(), std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), text);
}

TEST(HostShell, StopsACommandThatOverrunsItsTime)
{
    TemporaryFolder folder;
    const std::string pidFile = HostShell::quote(folder.unixPath() + "/pid");
    const auto started = std::chrono::steady_clock::now();
    // The shell's child is in its process group, as a command's helpers are.
    HostCommandResult r =
        HostShell::run("sleep 60 & echo $! > " + pidFile + "; wait; echo late", std::chrono::seconds(1));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.succeeded());
    EXPECT_LT(took, std::chrono::seconds(15));
    EXPECT_EQ(r.output.find("late"), std::string::npos);
    // Nothing of it is left running.
    // Gone, or dead and waiting to be reaped.
    HostCommandResult check = HostShell::run("p=$(cat " + pidFile + ") && { [ ! -e /proc/$p ] || [ \"$(cut -d' ' -f3 /proc/$p/stat)\" = Z ]; }");
    EXPECT_TRUE(check.succeeded()) << "the command's child still runs";
}
