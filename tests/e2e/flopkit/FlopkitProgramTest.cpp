// The real FLOPKIT.EXE in a CD folder, read and driven from this process
// through window messages, as a user sees and uses it: its screens and the
// moves between them.
#include "FlopkitProgram.h"

#include "Screenshot.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace testing_support;

namespace {

// Pixels of a control's area in a picture of its window, counted by colour.
struct ColourCount {
    int red = 0, navy = 0, black = 0;
};
ColourCount coloursIn(const Image& shot, HWND window, HWND control)
{
    RECT frame = WindowDriver::screenRect(window);
    RECT area = WindowDriver::screenRect(control);
    ColourCount count;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const int px = x - frame.left, py = y - frame.top;
            if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) continue;
            const std::uint32_t c = shot.at(px, py);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if (r > 160 && g < 90 && b < 90) ++count.red;
            if (b > 90 && r < 60 && g < 60) ++count.navy;
            if (r < 40 && g < 40 && b < 40) ++count.black;
        }
    }
    return count;
}

}  // namespace

namespace flopkit_e2e {

TEST_F(FlopkitProgram, ShowsItsFirstScreenInEnglish)
{
    start();
    EXPECT_EQ(textOf(L"lblMes"), L"Select a destination floppy drive to copy to.");
    EXPECT_EQ(textOf(L"lblReq"), L"Three formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required "
                                 L"for this operation.");
    EXPECT_EQ(textOf(L"lblNote"),
              L"If you want to install the printer driver from floppy disks, please use this utility.");
    EXPECT_EQ(textOf(L"btbOK"), L"Next >");
    EXPECT_EQ(textOf(L"btnHelp"), L"Help");
    EXPECT_EQ(textOf(L"btbCan"), L"Quit");
    EXPECT_EQ(textOf(L"lblVer"), L"Version 1.30");
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_REQ");
    EXPECT_EQ(textOf(L"cmbFDDrive"), L"A:");
    for (const wchar_t* hidden : {L"btbBack", L"btbCopy", L"btnErr", L"lblCSF", L"lblDSF"})
        EXPECT_FALSE(shown(hidden)) << toUtf8(hidden);
    for (const wchar_t* icon : {L"DiskIcon1", L"DiskIcon2", L"DiskIcon3"}) {
        EXPECT_TRUE(shown(icon));
        EXPECT_EQ(textOf(icon), L"DISK");
    }
    EXPECT_EQ(WindowDriver::findChildByName(window, L"DiskIcon4"), nullptr);
    EXPECT_TRUE(topmost());

    RECT client = WindowDriver::clientRect(window);
    EXPECT_EQ(client.right - client.left, 527);
    EXPECT_EQ(client.bottom - client.top, 219);

    // What the user sees: the disks needed in red, the intro in navy, the
    // message line in black.
    Image shot = Screenshot::ofWindowWhenSettled(window);
    EXPECT_GT(coloursIn(shot, window, control(L"lblReq")).red, 50);
    EXPECT_GT(coloursIn(shot, window, control(L"lblNote")).navy, 50);
    EXPECT_GT(coloursIn(shot, window, control(L"lblMes")).black, 50);
    saveScreenshot("flopkit-first-screen.png");

    quit();
}

TEST_F(FlopkitProgram, WalksThroughTheDisksByItsButtons)
{
    start();
    clickAndWaitFor(L"btbOK", insertDiskMessage(1));
    // Next lets messages run after it has set the message, before the buttons.
    ASSERT_TRUE(waitFor([&] { return shown(L"btbCopy"); }));
    EXPECT_TRUE(shown(L"btbBack"));
    EXPECT_TRUE(shown(L"btbCopy"));
    EXPECT_TRUE(shown(L"btbOK"));
    EXPECT_FALSE(shown(L"cmbFDDrive"));
    EXPECT_FALSE(shown(L"lblReq"));
    EXPECT_FALSE(shown(L"lblNote"));
    EXPECT_EQ(textOf(L"lblDSF"), L"Destination file:(A:)");
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_FD");
    EXPECT_EQ(textOf(L"DiskIcon1"), L"DISK");
    EXPECT_EQ(textOf(L"DiskIcon2"), L"DISK_GREY");
    EXPECT_EQ(textOf(L"DiskIcon3"), L"DISK_GREY");
    saveScreenshot("flopkit-disk-screen.png");

    clickAndWaitFor(L"btbOK", insertDiskMessage(2));
    EXPECT_EQ(textOf(L"DiskIcon1"), L"DISK_GREY");
    EXPECT_EQ(textOf(L"DiskIcon2"), L"DISK");
    clickAndWaitFor(L"btbOK", insertDiskMessage(3));
    EXPECT_FALSE(shown(L"btbOK")) << "no Next on the last disk";

    clickAndWaitFor(L"btbBack", insertDiskMessage(2));
    EXPECT_TRUE(shown(L"btbOK"));
    clickAndWaitFor(L"btbBack", insertDiskMessage(1));
    clickAndWaitFor(L"btbBack", L"Select a destination floppy drive to copy to.");
    EXPECT_TRUE(shown(L"cmbFDDrive"));
    EXPECT_TRUE(shown(L"lblReq"));
    EXPECT_FALSE(shown(L"lblNote"));
    EXPECT_FALSE(shown(L"btbBack"));
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_REQ");
    EXPECT_EQ(textOf(L"DiskIcon2"), L"DISK");

    // Quit, first cancelled: nothing changes, and the window is on top again.
    ASSERT_TRUE(WindowDriver::click(control(L"btbCan")));
    HWND box = WindowDriver::waitForMessageBox(program.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowDriver::messageBoxText(box), L"Terminate Driver Disk Duplicaton?");
    EXPECT_EQ(WindowDriver::messageBoxCaption(box), L"Quit");
    EXPECT_EQ(WindowDriver::messageBoxButtons(box), (std::vector<int>{IDOK, IDCANCEL}));
    EXPECT_FALSE(topmost()) << "below the question";
    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDCANCEL));
    ASSERT_TRUE(waitFor([&] { return WindowDriver::findMessageBox(program.id()) == nullptr && topmost(); }));
    EXPECT_TRUE(program.running());
    EXPECT_EQ(textOf(L"lblMes"), L"Select a destination floppy drive to copy to.");

    quit();
}

TEST_F(FlopkitProgram, ClosingAfterABackStartStartsTheInstallerMenu)
{
    const std::wstring recorder = buildDir() + L"\\fixtures\\start-recorder\\KVSETUP.EXE";
    ASSERT_TRUE(CopyFileW(recorder.c_str(), cd.file(L"KVSETUP.EXE").c_str(), FALSE));
    const std::wstring log = cd.file(L"KVSETUP.EXE.log");

    // Any other start starts nothing on the way out.
    start(L"/FR");
    quit();
    EXPECT_TRUE(WindowDriver::processesNamed(L"KVSETUP.EXE").empty());
    EXPECT_FALSE(fileExists(log));

    start(L"/BACK");
    quit();
    ASSERT_TRUE(waitFor([&] { return readFile(log).find("KVSETUP.EXE") != std::string::npos; }))
        << "the installer menu was not started";
    const std::string starts = readFile(log);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), '\n'), 1) << starts;
}

}  // namespace flopkit_e2e
