// Another process reads the test form's screen through window messages, as
// screen readers and the end-to-end tests do.
#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

using testing_support::Screenshot;
using testing_support::WindowDriver;

TEST(OtherProcess, ReadsEveryVisibleControlsCaption)
{
    auto program = WindowDriver::start(testing_support::programPath(L"TESTFORM.exe"));
    ASSERT_TRUE(program.valid());
    HWND form = WindowDriver::waitForWindow(program.id(), L"Class library test form");
    ASSERT_NE(form, nullptr);

    struct Expected {
        const wchar_t* name;
        const wchar_t* text;
    };
    const Expected controls[] = {
        {L"lblWrap", L"one two three four five six seven eight nine ten eleven twelve"},
        {L"lblAuto", L"Sized to its text"},
        {L"lblQuiet", L"No handler here"},
        {L"memText", L"First memo line, long enough to wrap at the width of the memo.\r\nSecond line"},
        {L"cmbChoice", L"first"},
        {L"btnOK", L"OK"},
        {L"btnExit", L"&Exit"},
    };
    for (const Expected& c : controls) {
        HWND control = WindowDriver::findChildByName(form, c.name);
        ASSERT_NE(control, nullptr) << "no control " << testing_support::toUtf8(c.name);
        EXPECT_TRUE(WindowDriver::isVisible(control));
        EXPECT_EQ(WindowDriver::text(control), c.text);
    }

    // Kept for a look: the form as the layout places its controls.
    std::filesystem::create_directories(testing_support::buildDir() + L"\\screenshots");
    Screenshot::save(Screenshot::ofWindowWhenSettled(form),
                     testing_support::buildDir() + L"\\screenshots\\classlib-test-form.png");

    // A close request to the application's own window ends the program with 0.
    HWND application = FindWindowW(L"TApplication", L"Class library tests");
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(WindowDriver::processOf(application), program.id());
    PostMessageW(application, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(program.exitCode(), 0u);
}
