// Driving windows: in the test's own process (as form tests do) and in a
// separate program (as end-to-end tests do).
#include "tests/harness/TestWindow.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_support;

namespace {

bool contains(const std::vector<DWORD>& ids, DWORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

const std::wstring kTarget = L"HARNESS_TARGET.exe";

// GoogleTest builds a new fixture for each test, so click counts start at zero every time.
class OwnWindow : public ::testing::Test {
protected:
    OwnWindow() : window(300, 160)
    {
        // The ids 1 and 2 are the keys by which the tests later ask clicks() for a button's count.
        // RECT takes left, top, right, bottom.
        ok = window.addButton(L"&OK", L"OkButton", 1, RECT{10, 10, 90, 36});
        cancel = window.addButton(L"Cancel", L"CancelButton", 2, RECT{100, 10, 180, 36});
        label = window.addLabel(L"Drive A:", L"DriveLabel", RECT{10, 50, 200, 70});
    }

    TestWindow window;
    HWND ok, cancel, label;
};

}  // namespace

TEST_F(OwnWindow, FindsControlsByTextAndByComponentName)
{
    EXPECT_EQ(WindowDriver::findChildByText(window.handle(), L"&OK"), ok);
    EXPECT_EQ(WindowDriver::findChildByText(window.handle(), L"Drive A:"), label);
    // The lookup compares the raw caption, so a button labelled "&OK" must not be found without
    // its ampersand.
    EXPECT_EQ(WindowDriver::findChildByText(window.handle(), L"OK"), nullptr);
    EXPECT_EQ(WindowDriver::findChildByName(window.handle(), L"CancelButton"), cancel);
    EXPECT_EQ(WindowDriver::findChildByName(window.handle(), L"DriveLabel"), label);
    EXPECT_EQ(WindowDriver::findChildByName(window.handle(), L"Nothing"), nullptr);
    EXPECT_EQ(WindowDriver::children(window.handle()).size(), 3u);

    EXPECT_EQ(WindowDriver::componentName(ok), L"OkButton");
    EXPECT_EQ(WindowDriver::className(ok), L"Button");
    EXPECT_EQ(WindowDriver::className(label), L"Static");
    EXPECT_EQ(WindowDriver::text(label), L"Drive A:");
    EXPECT_TRUE(WindowDriver::isVisible(ok));
    // Only differences are checked, so the origin of the rectangle does not matter: 90 - 10 gives
    // a width of 80, 36 - 10 a height of 26.
    RECT r = WindowDriver::clientRect(ok);
    EXPECT_EQ(r.right - r.left, 80);
    EXPECT_EQ(r.bottom - r.top, 26);
}

TEST_F(OwnWindow, WaitsForAWindowOfItsOwnProcessByCaption)
{
    EXPECT_EQ(WindowDriver::waitForWindow(GetCurrentProcessId(), L"Harness test window"), window.handle());
    // A window that never comes uses up the whole wait, hence the short limit of 200 ms.
    EXPECT_EQ(WindowDriver::waitForWindow(GetCurrentProcessId(), L"No such window", milliseconds(200)), nullptr);
}

TEST_F(OwnWindow, ClickReachesTheButtonThatWasClicked)
{
    ASSERT_TRUE(WindowDriver::click(cancel));
    // Polled, so the test does not depend on the click having been handled by the time click()
    // returns.
    ASSERT_TRUE(waitFor([&] { return window.clicks(2) == 1; }));
    EXPECT_EQ(window.clicks(1), 0);

    ASSERT_TRUE(WindowDriver::pressButton(ok));
    ASSERT_TRUE(waitFor([&] { return window.clicks(1) == 1; }));
    // Still 1 from the first click: pressing OK must not count for Cancel.
    EXPECT_EQ(window.clicks(2), 1);
}

TEST_F(OwnWindow, NoClickOnWhatAUserCannotClick)
{
    // Each refusal gets a cause of its own: OK is enabled again before the next case, otherwise
    // its last refusal would prove nothing about the disabled parent.
    EnableWindow(ok, FALSE);
    EXPECT_FALSE(WindowDriver::click(ok));
    EnableWindow(ok, TRUE);
    ShowWindow(cancel, SW_HIDE);
    EXPECT_FALSE(WindowDriver::click(cancel));
    EnableWindow(window.handle(), FALSE);  // as under a modal box
    // Disabling the parent leaves the button's own style alone, so isEnabled() has to take the
    // parent into account to answer false.
    EXPECT_FALSE(WindowDriver::isEnabled(ok));
    EXPECT_FALSE(WindowDriver::click(ok));
    // A click that was wrongly posted would still sit in the queue. Handling the queue first gives
    // it the chance to be counted before the zeros are checked.
    processPendingMessages();
    EXPECT_EQ(window.clicks(1), 0);
    EXPECT_EQ(window.clicks(2), 0);
}

TEST_F(OwnWindow, MouseMoveArrivesWhereItWasSent)
{
    ASSERT_TRUE(WindowDriver::moveMouse(window.handle(), POINT{123, 45}));
    ASSERT_TRUE(waitFor([&] {
        POINT p = window.lastMouseMove();
        return p.x == 123 && p.y == 45;
    }));
    // Without a point the move goes to the middle of the client area: 300 / 2 = 150 and 160 / 2 =
    // 80. As 150 differs from the 123 before, the wait cannot end on the old position.
    ASSERT_TRUE(WindowDriver::moveMouse(window.handle()));
    ASSERT_TRUE(waitFor([&] { return window.lastMouseMove().x == 150; }));
    EXPECT_EQ(window.lastMouseMove().y, 80);
}

TEST(OtherProgram, DrivenThroughItsWindowsAndMessageBox)
{
    // Declared before the process and so destroyed after it: the folder is the program's working
    // folder and has to outlast it, also when an ASSERT leaves the test early.
    TemporaryFolder folder;
    const std::wstring caption = L"Target \u00fcber \u30B4";
    // The quotes keep the caption one argument. The target reads only argv[1], so without them its
    // caption would be just "Target".
    Process target = WindowDriver::start(programPath(kTarget), L"\"" + caption + L"\"", folder.path());
    ASSERT_TRUE(target.valid()) << "error " << target.startError();

    HWND main = WindowDriver::waitForWindow(target.id(), caption);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(WindowDriver::processOf(main), target.id());
    // Spelled in another case than kTarget on purpose: the lookup by program name must ignore
    // case.
    EXPECT_TRUE(contains(WindowDriver::processesNamed(L"harness_target.EXE"), target.id()));
    HWND folderLabel = WindowDriver::findChildByName(main, L"FolderLabel");
    ASSERT_NE(folderLabel, nullptr);
    EXPECT_EQ(WindowDriver::text(folderLabel), folder.path());

    HWND ask = WindowDriver::waitForChildByName(main, L"AskButton");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(WindowDriver::text(ask), L"Ask");
    ASSERT_TRUE(WindowDriver::click(ask));

    HWND box = WindowDriver::waitForMessageBox(target.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowDriver::messageBoxCaption(box), L"Harness question");
    EXPECT_EQ(WindowDriver::messageBoxText(box), L"Carry on?");
    EXPECT_EQ(WindowDriver::messageBoxButtons(box), (std::vector<int>{IDYES, IDNO}));
    EXPECT_FALSE(WindowDriver::click(ask)) << "the owner of a modal box took a click";
    // A Yes/No box has no OK button, so this answer must be refused and leave the box open for the
    // real one below.
    EXPECT_FALSE(WindowDriver::answerMessageBox(box, IDOK));

    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDNO));
    ASSERT_TRUE(target.waitForExit(kDefaultWait));
    // The answer travels from MessageBoxW through PostQuitMessage to WinMain's return value, which
    // makes it the exit code.
    EXPECT_EQ(target.exitCode(), std::optional<DWORD>(IDNO));
    EXPECT_TRUE(waitFor([&] { return !contains(WindowDriver::processesNamed(kTarget), target.id()); }));
}

TEST(OtherProgram, EndsWithTheTestThatStartedIt)
{
    // Kept outside the block, because the id is needed after the Process object has gone.
    DWORD id = 0;
    {
        Process target = WindowDriver::start(programPath(kTarget));
        ASSERT_TRUE(target.valid()) << "error " << target.startError();
        id = target.id();
        ASSERT_NE(WindowDriver::waitForWindow(id, L"Harness target"), nullptr);
        EXPECT_FALSE(target.exitCode().has_value());
    }
    // Leaving the block destroyed the Process object, which must have ended the program although
    // nobody answered or closed its window.
    EXPECT_TRUE(waitFor([&] { return !contains(WindowDriver::processesNamed(kTarget), id); }));
    EXPECT_TRUE(WindowDriver::topLevelWindows(id).empty());
}

TEST(OtherProgram, StartingWhatIsNotThereFailsWithAReason)
{
    Process p = WindowDriver::start(programPath(L"NO_SUCH_PROGRAM.EXE"));
    EXPECT_FALSE(p.valid());
    EXPECT_EQ(p.startError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}
