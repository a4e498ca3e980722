// The real SETUP.EXE in a CD folder: the install road through the real
// installer menu to a stand-in for the driver's setup program, and the
// starter on its own, beside a stand-in menu or none, driven and read from
// this process.
#include "tests/support/LanguageSetting.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>

using testing_support::Process;
using testing_support::StandIn;
using testing_support::WindowDriver;
using testing_support::toUtf8;
using testing_support::waitFor;

namespace {

const wchar_t* const starterCaption = L"KAVRO Installer";
constexpr std::chrono::seconds exitWait{10};

const char* const setupInf =
    "[Country]\r\nENLock=NO\r\n"
    "EN=DRIVER\\INSTALL.EXE /lang=EN\r\nFR=DRIVER\\INSTALL.EXE /lang=FR\r\n"
    "DE=DRIVER\\INSTALL.EXE /lang=DE\r\nIT=DRIVER\\INSTALL.EXE /lang=IT\r\n"
    "ES=DRIVER\\INSTALL.EXE /lang=ES\r\nPT=DRIVER\\INSTALL.EXE /lang=PT\r\n"
    "[Printer]\r\nName=KAVRO Nimbra 500\r\n[Mode]\r\nKAVROQUORVEL=0\r\n";

BOOL CALLBACK findApplicationWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<std::pair<DWORD, HWND>*>(param);
    if (WindowDriver::processOf(window) != search->first || WindowDriver::className(window) != L"TApplication")
        return TRUE;
    search->second = window;
    return FALSE;
}

class StarterEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A blank in the folder's name: the command must quote the path.
        cd_ = folder_.file(L"KAVRO CD") + L"\\";
        CreateDirectoryW(cd_.c_str(), nullptr);
        copyProgram(L"SETUP.EXE");
        language_.set(L"ENU");
    }

    const std::wstring& cd() const { return cd_; }

    void copyProgram(const std::wstring& name)
    {
        ASSERT_TRUE(CopyFileW(testing_support::programPath(name).c_str(), (cd_ + name).c_str(), FALSE))
            << toUtf8(name);
    }

    // The three programs of the CD and its SETUP.INF.
    void makeInstallCd(const char* setupInf = ::setupInf)
    {
        copyProgram(L"KVSETUP.EXE");
        copyProgram(L"FLOPKIT.EXE");
        HANDLE file = CreateFileW((cd_ + L"SETUP.INF").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, setupInf, static_cast<DWORD>(strlen(setupInf)), &written, nullptr);
        CloseHandle(file);
    }

    // Starts SETUP.EXE as a user does: from its folder, with no argument.
    Process startStarter(const std::wstring& desktop = L"")
    {
        return WindowDriver::start(cd_ + L"SETUP.EXE", L"", cd_, desktop);
    }

    // The starter's window, once it stands (minimized) on the desktop.
    static HWND waitForStarterWindow(const Process& starter)
    {
        return WindowDriver::waitForWindow(starter.id(), starterCaption);
    }

    // Its application window: hidden, with the same caption.
    static HWND applicationWindow(const Process& starter)
    {
        std::pair<DWORD, HWND> search{starter.id(), nullptr};
        EnumWindows(findApplicationWindow, reinterpret_cast<LPARAM>(&search));
        return search.second;
    }

    // Every process of this program file of the CD has ended.
    bool waitUntilNoneRuns(const std::wstring& name) const
    {
        return waitFor([&] { return WindowDriver::processesOf(cd_ + name).empty(); });
    }

    static bool isTopmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

    static bool sendSystemCommand(HWND window, WPARAM command, bool iconicAfter)
    {
        PostMessageW(window, WM_SYSCOMMAND, command, 0);
        return waitFor([&] { return (IsIconic(window) != FALSE) == iconicAfter; });
    }

    testing_support::ScopedLanguageSetting language_;

private:
    testing_support::TemporaryFolder folder_;
    std::wstring cd_;
};

TEST_F(StarterEndToEnd, TheInstallRoadStartsTheDriversSetupOnceAfterTheStarterHasEnded)
{
    makeInstallCd();
    StandIn driver(cd() + L"DRIVER\\INSTALL.EXE");
    Process starter = startStarter();
    ASSERT_TRUE(starter.valid()) << starter.startError();

    ASSERT_TRUE(driver.waitForStarts(1)) << "the driver's setup program was not started";
    ASSERT_TRUE(starter.waitForExit(exitWait)) << "the menu did not close the starter";
    EXPECT_EQ(starter.exitCode().value_or(99), 0u);
    ASSERT_TRUE(waitUntilNoneRuns(L"KVSETUP.EXE")) << "the menu did not close";
    ASSERT_TRUE(waitUntilNoneRuns(L"DRIVER\\INSTALL.EXE"));

    const auto starts = driver.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, L"\"" + cd() + L"DRIVER\\INSTALL.EXE\" /lang=EN");
    // The two moments: the starter's process had ended before the driver's
    // setup program began.
    const unsigned long long starterEnd = starter.exitTime().value_or(~0ull);
    EXPECT_LT(starterEnd, starts[0].time) << "the starter ended " << (starterEnd - starts[0].time) / 10000
                                          << " ms after the driver's setup program started";
}

TEST_F(StarterEndToEnd, TheStartersWindowsAreGoneWhenTheDriversSetupStarts)
{
    // The driver's setup program looks for either window of the starter as it
    // starts. Without Wine's virtual desktop (a desktop of its own, with no
    // size in the registry) each window is one of its own on the display,
    // and a window that goes late is seen there most often.
    makeInstallCd("[Country]\r\nEN=DRIVER\\INSTALL.EXE /find KAVRO Installer\r\n");
    StandIn driver(cd() + L"DRIVER\\INSTALL.EXE");
    std::size_t looks = 0;
    for (const wchar_t* desktop : {L"", L"KavroWindows", L"KavroWindows", L"KavroWindows"}) {
        SCOPED_TRACE(*desktop ? "a desktop of separate windows" : "the virtual desktop");
        Process starter = startStarter(desktop);
        ASSERT_TRUE(starter.valid()) << starter.startError();
        ++looks;
        ASSERT_TRUE(waitFor([&] { return driver.events().size() >= 2 * looks; }))
            << "the driver's setup program did not start or did not look";
        ASSERT_TRUE(starter.waitForExit(exitWait));
        ASSERT_TRUE(waitUntilNoneRuns(L"KVSETUP.EXE"));
        const auto events = driver.events();
        EXPECT_EQ(events.back().kind, L"absent") << "the starter's window was still there";
    }
}

TEST_F(StarterEndToEnd, ExactlyOneMenuRunsWithTheSingleArgumentSet)
{
    // No driver's setup program: the menu stops at its failure box, so it can
    // be looked at while it runs. The starter has gone by then.
    makeInstallCd();
    Process starter = startStarter();
    ASSERT_TRUE(starter.valid());
    std::vector<DWORD> menus;
    ASSERT_TRUE(waitFor([&] { return !(menus = WindowDriver::processesOf(cd() + L"KVSETUP.EXE")).empty(); }));
    Process menu = Process::open(menus[0]);
    ASSERT_TRUE(menu.valid());
    HWND box = WindowDriver::waitForMessageBox(menu.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowDriver::messageBoxText(box), L"Can not find printer diver setup.exe");
    ASSERT_TRUE(starter.waitForExit(exitWait));

    EXPECT_EQ(WindowDriver::processesOf(cd() + L"KVSETUP.EXE").size(), 1u);
    EXPECT_EQ(menu.commandLine(), L"\"" + cd() + L"KVSETUP.EXE\" /SET");
    EXPECT_EQ(WindowDriver::waitForWindow(menu.id(), L"KAVRO  Installer", std::chrono::milliseconds(0)), nullptr)
        << "under /SET the menu offers no choice";

    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
    ASSERT_TRUE(menu.waitForExit(exitWait));
    EXPECT_EQ(menu.exitCode().value_or(99), 0u);
}

TEST_F(StarterEndToEnd, RestoringAndMinimizingNeverStartsASecondMenu)
{
    StandIn menu(cd() + L"KVSETUP.EXE");  // it records its start and ends
    Process starter = startStarter();
    HWND window = waitForStarterWindow(starter);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsIconic(window));
    EXPECT_FALSE(isTopmost(window));
    ASSERT_TRUE(menu.waitForStarts(1));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(sendSystemCommand(window, SC_RESTORE, false));
        // Restored, it stands in the middle of the desktop with its label and
        // Exit (the system moves it there just after it stops being an icon).
        auto centred = [&] {
            RECT r = WindowDriver::screenRect(window);
            return std::abs((r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2) <= 1 &&
                   std::abs((r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2) <= 1;
        };
        EXPECT_TRUE(waitFor(centred));
        EXPECT_EQ(WindowDriver::text(WindowDriver::findChildByName(window, L"Label1")),
                  L"KAVRO  Integrate  Installer");
        EXPECT_EQ(WindowDriver::text(WindowDriver::findChildByName(window, L"Button1")), L"&Exit");
        EXPECT_FALSE(isTopmost(window));
        ASSERT_TRUE(sendSystemCommand(window, SC_MINIMIZE, true));
    }
    ASSERT_TRUE(sendSystemCommand(window, SC_RESTORE, false));
    ASSERT_TRUE(WindowDriver::click(WindowDriver::findChildByName(window, L"Button1")));
    ASSERT_TRUE(starter.waitForExit(exitWait));
    EXPECT_EQ(starter.exitCode().value_or(99), 0u);

    // Every start the starter made has been recorded once its copies have run.
    ASSERT_TRUE(waitUntilNoneRuns(L"KVSETUP.EXE"));
    const auto starts = menu.starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, L"\"" + cd() + L"KVSETUP.EXE\" /SET");
}

TEST_F(StarterEndToEnd, WithoutTheMenuItStaysMinimizedShowsNothingAndEndsOnExit)
{
    Process starter = startStarter();
    HWND window = waitForStarterWindow(starter);
    ASSERT_NE(window, nullptr);
    // The start was tried before the window was shown; it failed silently.
    EXPECT_TRUE(IsIconic(window));
    EXPECT_EQ(WindowDriver::topLevelWindows(starter.id()), std::vector<HWND>{window});
    EXPECT_EQ(WindowDriver::findMessageBox(starter.id()), nullptr);
    EXPECT_TRUE(starter.running());

    ASSERT_TRUE(sendSystemCommand(window, SC_RESTORE, false));
    EXPECT_EQ(WindowDriver::findMessageBox(starter.id()), nullptr);
    EXPECT_TRUE(starter.running());
    ASSERT_TRUE(WindowDriver::click(WindowDriver::findChildByName(window, L"Button1")));
    ASSERT_TRUE(starter.waitForExit(exitWait));
    EXPECT_EQ(starter.exitCode().value_or(99), 0u);
}

TEST_F(StarterEndToEnd, ACloseRequestToEitherWindowEndsIt)
{
    struct Case {
        const char* what;
        std::function<void(HWND form, HWND application)> request;
        bool sent;  // the request returns once it has been handled
    };
    // WM_CLOSE sent as the menu sends it: the call returns once it is handled.
    auto sendClose = [](HWND target) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(target, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &ignored);
    };
    const Case cases[] = {
        {"WM_CLOSE to the form's window", [&](HWND form, HWND) { sendClose(form); }, true},
        {"WM_CLOSE to the application's window", [&](HWND, HWND application) { sendClose(application); }, true},
        {"Close from the window menu", [](HWND form, HWND) { PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Process starter = startStarter();
        HWND window = waitForStarterWindow(starter);
        ASSERT_NE(window, nullptr);
        HWND application = applicationWindow(starter);
        ASSERT_NE(application, nullptr);
        EXPECT_EQ(WindowDriver::text(application), starterCaption);
        EXPECT_FALSE(IsWindowVisible(application));
        c.request(window, application);
        if (c.sent) {
            // Its windows have gone when the sender goes on, before its process ends.
            EXPECT_FALSE(IsWindow(window));
            EXPECT_FALSE(IsWindow(application));
        }
        ASSERT_TRUE(starter.waitForExit(exitWait));
        EXPECT_EQ(starter.exitCode().value_or(99), 0u);
    }
}

}  // namespace
