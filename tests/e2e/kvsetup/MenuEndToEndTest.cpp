// The real KVSETUP.EXE in a CD folder beside stand-ins for the programs it
// starts, driven and read from this process through window messages.
#include "tests/support/LanguageSetting.h"
#include "tests/support/Screenshot.h"
#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TextWidth.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

using testing_support::Process;
using testing_support::StandIn;
using testing_support::WindowDriver;
using testing_support::waitFor;

namespace {

// The two blanks belong to the caption. The starter's window in the tests below has the same words
// with one blank, so a changed blank would name another window.
const wchar_t* const menuCaption = L"KAVRO  Installer";
constexpr std::chrono::seconds exitWait{10};

class MenuEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path keeps its trailing backslash, so file names are appended to it directly. The
        // blank in the folder's name makes the quotes in an expected command line matter.
        cd_ = folder_.file(L"KAVRO CD") + L"\\";
        CreateDirectoryW(cd_.c_str(), nullptr);
        // A fatal failure here makes googletest skip the test's body, so no test runs without the
        // program.
        ASSERT_TRUE(CopyFileW(testing_support::programPath(L"KVSETUP.EXE").c_str(), (cd_ + L"KVSETUP.EXE").c_str(),
                              FALSE));
        // The default for every test; one that needs another language sets it again before it
        // starts the menu.
        language_.set(L"ENU");
    }

    const std::wstring& cd() const { return cd_; }
    // A path beside the CD folder, not in it, for programs the menu must not find next to itself.
    std::wstring scratch(const std::wstring& name) const { return folder_.file(name); }

    // Writes the bytes as they are, so the text must bring its own \r\n line ends. CREATE_ALWAYS
    // replaces an earlier file. The handle shares nothing, so it has to be closed before the menu
    // can open the file.
    void writeSetupInf(const std::string& text)
    {
        HANDLE file = CreateFileW((cd_ + L"SETUP.INF").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
    }

    // Starts the menu as a user would, from its folder unless told otherwise.
    Process startMenu(const std::wstring& arguments = L"", const std::wstring& workingFolder = L"")
    {
        // An empty working folder stands for the CD folder.
        return WindowDriver::start(cd_ + L"KVSETUP.EXE", arguments, workingFolder.empty() ? cd_ : workingFolder);
    }

    // The menu's window, once it stands on the screen.
    HWND waitForMenu(const Process& menu)
    {
        // Looks by process and caption together, since another process may own a window with the
        // very same caption, as the lookalike does below. The result may be null, so callers
        // assert it before they use it.
        HWND window = WindowDriver::waitForWindow(menu.id(), menuCaption);
        // Its window is shown with its texts in place; let it paint.
        if (window) waitFor([window] { return WindowDriver::isVisible(window); });
        return window;
    }

    HWND control(HWND window, const wchar_t* name) { return WindowDriver::findChildByName(window, name); }

    static bool isTopmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

    static void saveScreenshot(HWND window, const std::wstring& name)
    {
        std::filesystem::create_directories(testing_support::buildDir() + L"\\screenshots");
        testing_support::Image image = testing_support::Screenshot::ofWindowWhenSettled(window);
        // An ASSERT leaves only this helper, which must return void for it; the calling test goes
        // on.
        ASSERT_FALSE(image.empty());
        EXPECT_TRUE(testing_support::Screenshot::save(image, testing_support::buildDir() + L"\\screenshots\\" + name));
    }

    // The menu box's raised top line (Bevel2, client rows 56 and 57) lies
    // above the heading and the halos, which come before it in the layout, and
    // below the right line, which comes after it: light over dark from its
    // left end to the right line.
    static void expectBoxTopLineWhole(const testing_support::Image& image)
    {
        // A COLORREF holds red in its lowest byte, while the image's pixels hold it in the
        // highest. RGB(255, 0, 0) is 0x0000FF as a COLORREF and becomes 0xFF0000 here.
        auto rgb = [](COLORREF c) { return static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); };
        const std::uint32_t light = rgb(GetSysColor(COLOR_BTNHIGHLIGHT)), dark = rgb(GetSysColor(COLOR_BTNSHADOW));
        int wrong = 0, first = -1;
        // Checks columns 16 to 494. A column counts as drawn only if both its rows have the right
        // colour; the wrong ones are counted so that a gap gives one failure with its size and
        // start, not hundreds.
        for (int x = 16; x < 495; ++x) {
            if (image.at(x, 56) == light && image.at(x, 57) == dark) continue;
            if (first < 0) first = x;
            ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "columns of the line not drawn, the first at x " << first;
    }

    testing_support::ScopedLanguageSetting language_;

private:
    testing_support::TemporaryFolder folder_;
    std::wstring cd_;
};

}  // namespace

TEST_F(MenuEndToEnd, InstallStartsTheCommandOfSetupInfAndTheMenuCloses)
{
    StandIn setup(cd() + L"SETUP\\SETUP.EXE");
    writeSetupInf(
        "[Country]\r\nEN=SETUP\\SETUP.EXE /lang=en\r\n[Printer]\r\nName=KAVRO Road Printer\r\n"
        "[Mode]\r\nKAVROQUORVEL=1\r\n");
    Process menu = startMenu();
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(isTopmost(window));
    EXPECT_EQ(WindowDriver::text(control(window, L"Label2")), L"Install");
    std::wstring memo = WindowDriver::text(control(window, L"memWel"));
    // Only the first line of the memo is compared. Without a line break find gives npos, and
    // substr then takes the whole text.
    EXPECT_EQ(memo.substr(0, memo.find(L"\r\n")),
              L"Welcome to the KAVRO Quorvels Install Program for the KAVRO Road Printer.");

    ASSERT_TRUE(WindowDriver::click(control(window, L"btbInst")));
    ASSERT_TRUE(setup.waitForStarts(1));
    // The relative path from SETUP.INF comes out as a full path in quotes, with the argument left
    // outside them.
    EXPECT_EQ(setup.starts()[0].commandLine, L"\"" + cd() + L"SETUP\\SETUP.EXE\" /lang=en");
    ASSERT_TRUE(menu.waitForExit(exitWait));
    // A missing exit code reads as 99 and so fails the comparison.
    EXPECT_EQ(menu.exitCode().value_or(99), 0u);
    // Counted again after the menu has ended, so that a second start on its way out is noticed
    // too.
    EXPECT_EQ(setup.starts().size(), 1u);
}

TEST_F(MenuEndToEnd, AMissingSetupProgramIsReportedThenTheMenuCloses)
{
    writeSetupInf("[Country]\r\nEN=SETUP\\SETUP.EXE\r\n");
    Process menu = startMenu();
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WindowDriver::click(control(window, L"btbInst")));

    HWND box = WindowDriver::waitForMessageBox(menu.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowDriver::messageBoxText(box), L"Can not find printer diver setup.exe");
    EXPECT_EQ(WindowDriver::messageBoxCaption(box), L"Installer debug error");
    EXPECT_EQ(WindowDriver::messageBoxButtons(box), std::vector<int>{IDOK});
    // The menu gives up its topmost place while the box is up; the install test sees it set on a
    // fresh menu.
    EXPECT_FALSE(isTopmost(window));
    EXPECT_FALSE(WindowDriver::click(control(window, L"BitBtn3"))) << "the box is modal";
    EXPECT_TRUE(menu.running());

    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
    ASSERT_TRUE(menu.waitForExit(exitWait));
}

TEST_F(MenuEndToEnd, AutoClosesAtOnceWhileTheHelpProgramRunsAndWaitsWhenItDoesNot)
{
    writeSetupInf("[Country]\r\nEN=SETUP.EXE\r\n");
    {
        StandIn help(scratch(L"c\\apps\\qrvls16.exe"));
        // The help program must be running before the menu looks for it, hence the wait for its
        // start. The block ends the lives of both objects before the second menu starts with the
        // same argument, so the help program is the only difference between the two runs.
        Process running = WindowDriver::start(help.path(), L"/stay");
        ASSERT_TRUE(help.waitForStarts(1));
        Process menu = startMenu(L"/AUTO");
        ASSERT_TRUE(menu.waitForExit(exitWait));
        EXPECT_EQ(menu.exitCode().value_or(99), 0u);
    }
    Process menu = startMenu(L"/AUTO");
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr) << "without the help program the menu waits for a choice";
    EXPECT_TRUE(menu.running());
    ASSERT_TRUE(WindowDriver::click(control(window, L"BitBtn3")));
    ASSERT_TRUE(menu.waitForExit(exitWait));
}

TEST_F(MenuEndToEnd, TheUtilityChoiceStartsFlopkitBesideTheMenu)
{
    // The program search looks beside the menu before the working folder.
    StandIn flopkit(cd() + L"FLOPKIT.EXE");
    StandIn decoy(scratch(L"elsewhere\\FLOPKIT.EXE"));
    writeSetupInf("[Country]\r\nEN=SETUP.EXE\r\n");
    Process menu = startMenu(L"", scratch(L"elsewhere"));
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WindowDriver::click(control(window, L"btbFkit")));
    ASSERT_TRUE(flopkit.waitForStarts(1));
    EXPECT_EQ(flopkit.starts()[0].commandLine, L"FLOPKIT.EXE /BACK");
    ASSERT_TRUE(menu.waitForExit(exitWait));
    EXPECT_TRUE(decoy.starts().empty());
}

TEST_F(MenuEndToEnd, WithoutFlopkitTheUtilityChoiceClosesTheMenuSilently)
{
    Process menu = startMenu(L"", scratch(L""));
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WindowDriver::click(control(window, L"btbFkit")));
    // Nobody answers a box in this test, so a modal one would keep the menu running and this wait
    // would run out.
    ASSERT_TRUE(menu.waitForExit(exitWait));
    EXPECT_EQ(WindowDriver::findMessageBox(menu.id()), nullptr);
}

TEST_F(MenuEndToEnd, TheStartersWindowOfAnotherProcessIsClosedAndNoOther)
{
    StandIn starter(scratch(L"starter\\SETUP.EXE"));
    StandIn lookalike(scratch(L"lookalike\\OTHER.EXE"));
    Process starterProcess = WindowDriver::start(starter.path(), L"/window KAVRO Installer");
    Process lookalikeProcess = WindowDriver::start(lookalike.path(), L"/window KAVRO  Installer");
    // Both windows must stand before the menu starts, or it could look too early and find neither.
    ASSERT_NE(WindowDriver::waitForWindow(starterProcess.id(), L"KAVRO Installer"), nullptr);
    ASSERT_NE(WindowDriver::waitForWindow(lookalikeProcess.id(), L"KAVRO  Installer"), nullptr);

    Process menu = startMenu();
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    // The close request is sent, and handled, before the menu goes on; then
    // the menu waits (briefly) for the starter's process to end.
    EXPECT_TRUE(starter.waitForEvent(L"close", std::chrono::milliseconds(0)));
    // A wait of zero only asks how things are now. A longer one would also pass if the starter
    // ended after the menu's window had come up.
    EXPECT_TRUE(starterProcess.waitForExit(std::chrono::milliseconds(0)));
    EXPECT_TRUE(lookalikeProcess.running());
    // A process can take a close request and still run on, so its record is checked as well.
    for (const auto& event : lookalike.events()) EXPECT_NE(event.kind, L"close");
    ASSERT_TRUE(WindowDriver::click(control(window, L"BitBtn3")));
    ASSERT_TRUE(menu.waitForExit(exitWait));
}

TEST_F(MenuEndToEnd, AStarterThatDoesNotEndDoesNotHoldTheMenuUp)
{
    StandIn starter(scratch(L"starter\\SETUP.EXE"));
    Process starterProcess = WindowDriver::start(starter.path(), L"/keep KAVRO Installer");
    ASSERT_NE(WindowDriver::waitForWindow(starterProcess.id(), L"KAVRO Installer"), nullptr);
    StandIn setup(cd() + L"SETUP\\SETUP.EXE");
    writeSetupInf("[Country]\r\nEN=SETUP\\SETUP.EXE\r\n");

    // Under /SET the menu starts the command by itself, so there is no click here.
    Process menu = startMenu(L"/SET");
    ASSERT_TRUE(setup.waitForStarts(1)) << "the menu is still waiting for the starter";
    ASSERT_TRUE(menu.waitForExit(exitWait));
    EXPECT_TRUE(starter.waitForEvent(L"close", std::chrono::milliseconds(0)));
    // The starter outlives the menu, which shows that the menu went on without it and did not just
    // wait for its end.
    EXPECT_TRUE(starterProcess.running());
}

TEST_F(MenuEndToEnd, TheWindowIsPlacedByTheScreensSize)
{
    // On the 800 x 600 desktop: left 400 - 256, top 300 - 205.
    Process menu = startMenu();
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    RECT placed{};
    GetWindowRect(window, &placed);
    // On 800 x 600 this gives left 144 and top 95. The 205 is half of 410, the height of the
    // expanded window, so the compact window of 232 rows stands above the middle.
    EXPECT_EQ(placed.left, GetSystemMetrics(SM_CXSCREEN) / 2 - 256);
    EXPECT_EQ(placed.top, GetSystemMetrics(SM_CYSCREEN) / 2 - 205);
    EXPECT_EQ(placed.bottom - placed.top, 232);
    ASSERT_TRUE(WindowDriver::click(control(window, L"BitBtn3")));
    EXPECT_TRUE(menu.waitForExit(exitWait));
}

TEST_F(MenuEndToEnd, TheEnglishLockShowsTheWholeVersionText)
{
    // Windows is set to German and SETUP.INF has a DE line, yet ENLock=YES must win: the texts are
    // English and the version ends in "E".
    language_.set(L"DEU");
    writeSetupInf("[Country]\r\nENLock=YES\r\nDE=SETUP.EXE\r\nEN=SETUP.EXE\r\n[Printer]\r\nName=KAVRO Nimbra 500\r\n");
    Process menu = startMenu();
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    HWND version = control(window, L"lblVer");
    ASSERT_EQ(WindowDriver::text(version), L"1.30E");
    EXPECT_EQ(WindowDriver::text(control(window, L"Label2")), L"Install");
    // Its window is wide enough for its text in its font, white Arial 10...
    const int numberWidth = testing_support::textWidth(L"1.30", L"Arial", 10);
    const int wholeWidth = testing_support::textWidth(L"1.30E", L"Arial", 10);
    EXPECT_GE(WindowDriver::clientRect(version).right, wholeWidth);
    // ...and the "E" is drawn after the number.
    saveScreenshot(window, L"kvsetup-english-lock.png");
    const testing_support::Image shot = testing_support::Screenshot::ofWindowWhenSettled(window);
    // Both rectangles are in screen coordinates. Taking off the window's corner turns a screen
    // point into a point of the image.
    const RECT frame = WindowDriver::screenRect(window), label = WindowDriver::screenRect(version);
    // Counts the exactly white pixels between the end of "1.30" and the end of "1.30E"; blended
    // edge pixels do not count. More than three are asked for, so a stray one does not pass for
    // the letter.
    int lit = 0;
    for (int y = label.top; y < label.bottom; ++y)
        for (int x = label.left + numberWidth; x < label.left + wholeWidth; ++x)
            lit += shot.at(x - frame.left, y - frame.top) == 0xFFFFFFu;
    EXPECT_GT(lit, 3) << "white pixels of the E";
    expectBoxTopLineWhole(shot);
    ASSERT_TRUE(WindowDriver::click(control(window, L"BitBtn3")));
    ASSERT_TRUE(menu.waitForExit(exitWait));
}

TEST_F(MenuEndToEnd, ScreenshotsInFrenchCompactAndExpandedWithAHalo)
{
    language_.set(L"FRA");
    writeSetupInf("[Country]\r\nFR=SETUP.EXE\r\n[Printer]\r\nName=KAVRO Nimbra 500\r\n[Mode]\r\nKAVROQUORVEL=1\r\n");
    Process menu = startMenu();
    HWND window = waitForMenu(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowDriver::text(control(window, L"Label3")), L"G\u00e9n\u00e9ration de disquettes");
    saveScreenshot(window, L"kvsetup-french.png");
    // The picture without the halo is the baseline for the comparisons below, so it must be taken
    // before the mouse moves.
    testing_support::Image unlit = testing_support::Screenshot::ofWindowWhenSettled(window);
    expectBoxTopLineWhole(unlit);

    // The halo around Install, in the compact and the expanded window.
    HWND install = control(window, L"btbInst");
    HWND halo = control(window, L"imgLight1");
    ASSERT_TRUE(WindowDriver::moveMouse(install));
    ASSERT_TRUE(waitFor([halo] { return WindowDriver::isVisible(halo); }));
    saveScreenshot(window, L"kvsetup-compact-halo.png");
    testing_support::Image compact = testing_support::Screenshot::ofWindowWhenSettled(window);
    EXPECT_EQ(compact.height, 232);
    // The halo's frame shows between the button and the menu box's edge,
    // and the button stays whole above it.
    EXPECT_NE(compact.at(26, 80), unlit.at(26, 80));
    int changed = 0;
    // These are the button's 41 x 41 pixels, columns 32 to 72 and rows 64 to 104. The point at x
    // 26 lies left of them, where the halo must show.
    for (int y = 64; y < 105; ++y)
        for (int x = 32; x < 73; ++x) changed += compact.at(x, y) != unlit.at(x, y);
    EXPECT_EQ(changed, 0) << "pixels of the Install button";
    expectBoxTopLineWhole(compact);

    ASSERT_TRUE(WindowDriver::click(control(window, L"imgInfo")));
    // The window grows some time after the click, so its height is polled until it goes from 232
    // to 410.
    ASSERT_TRUE(waitFor([window] { return WindowDriver::screenRect(window).bottom -
                                              WindowDriver::screenRect(window).top == 410; }));
    ASSERT_TRUE(WindowDriver::isVisible(halo));
    EXPECT_EQ(WindowDriver::text(control(window, L"imgInfo")), L"INFO_ON");
    saveScreenshot(window, L"kvsetup-expanded-halo.png");
    testing_support::Image expanded = testing_support::Screenshot::ofWindowWhenSettled(window);
    EXPECT_EQ(expanded.height, 410);
    // Row 300 lies below the compact window's 232 rows, so this point exists only in the expanded
    // one.
    EXPECT_EQ(expanded.at(20, 300), 0x000000u) << "the black info area";
    expectBoxTopLineWhole(expanded);

    ASSERT_TRUE(WindowDriver::click(control(window, L"BitBtn3")));
    ASSERT_TRUE(menu.waitForExit(exitWait));
}
