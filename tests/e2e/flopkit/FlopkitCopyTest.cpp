// The real FLOPKIT.EXE copying driver disk sets from a CD folder onto disks
// of exact sizes mounted on drive A:, driven from this process as a user
// drives it, and the disks read back file by file.
#include "tests/support/flopkit/FlopkitProgram.h"

#include "tests/support/DriverCd.h"
#include "tests/support/Floppy.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/flopkit/FlopkitTexts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testing_support;
using namespace flopkit_tests;

namespace flopkit_e2e {

namespace {

// Drives the utility through its own buttons and judges it by what lands on drive A:. The fixture
// adds a mounted floppy and a source tree in the CD folder to the program fixture. A typical test
// builds the tree, goes to the screen of disk 1, inserts a disk of a chosen size, presses Copy and
// compares message, picture, buttons and disk contents. currentDisk has to follow the disk on the
// screen, because the waits compare the message line with that disk's prompt. Tests that expect a
// message box click Copy themselves, since the message line then stays at the copying text.
std::vector<std::wstring> under(const std::wstring& folder, const std::vector<std::wstring>& names)
{
    std::vector<std::wstring> out;
    for (const std::wstring& n : names) out.push_back(folder + L"\\" + n);
    return out;
}

// Keeps the lists in the order given. The quit test depends on it: it cuts the joined list at the
// file in progress.
std::vector<std::wstring> joined(std::initializer_list<std::vector<std::wstring>> lists)
{
    std::vector<std::wstring> out;
    for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
    return out;
}

// A missing path gives INVALID_FILE_ATTRIBUTES, which has every bit set, the directory bit too, so
// it is ruled out before that bit is tested.
bool isFolder(const std::wstring& path)
{
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

class FlopkitCopy : public FlopkitProgram {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the program fixture is not set up and the test body
        // does not run where no disk can be mounted.
        if (!Floppy::mountingPermitted()) GTEST_SKIP() << Floppy::whyNotPermitted();
        FlopkitProgram::SetUp();
    }

    // Started with this INF and on the screen of disk 1, drive A:.
    void startOnDisk1(const std::string& inf)
    {
        // The INF has to be in the folder before the program starts. A failed ASSERT further down
        // leaves this helper only, not the test that called it.
        writeInf(inf);
        start();
        clickAndWaitFor(L"btbOK", insertDiskMessage(1));
        // Next lets messages run after it has set the message, before the buttons.
        ASSERT_TRUE(waitFor([&] { return shown(L"btbCopy"); }));
    }

    // Copy pressed; waits for the message line to leave "Copying...".
    std::wstring copy()
    {
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this function
        // returns the message.
        EXPECT_TRUE(WindowDriver::click(control(L"btbCopy")));
        std::wstring message;
        // Three texts mean that the copy is not over: an empty line, the prompt of the current
        // disk, which stands until the copy begins, and the copying text. With currentDisk at 1,
        // the prompt for disk 2 ends the wait. With currentDisk left behind at 1 while disk 2 is
        // on the screen, the old prompt would end it at once.
        EXPECT_TRUE(waitFor([&] {
            message = textOf(L"lblMes");
            return !message.empty() && message != insertDiskMessage(currentDisk) && message != CopyingText;
        })) << "still " << toUtf8(message);
        return message;
    }

    // Copy pressed on a disk that fails a test: the error layout, then OK.
    void expectRefused(const std::wstring& message, const std::wstring& picture)
    {
        // copy() comes back as soon as the refusal stands in the message line; the picture and
        // buttons are then read in the error layout, before OK removes it.
        EXPECT_EQ(copy(), message);
        EXPECT_EQ(textOf(L"imgInf"), picture);
        EXPECT_TRUE(shown(L"btnErr"));
        for (const wchar_t* hidden : {L"btbOK", L"btbCopy", L"btbBack", L"btbCan", L"btnHelp"})
            EXPECT_FALSE(shown(hidden)) << toUtf8(hidden);
        // OK leads back to the prompt of the same disk with Copy on offer, so a test can change
        // the disk and try again without a restart.
        clickAndWaitFor(L"btnErr", insertDiskMessage(currentDisk));
        EXPECT_TRUE(shown(L"btbCopy"));
    }

    // The error box of a failed copy: its text, and the copying layout behind it.
    void expectErrorBox(const std::wstring& text)
    {
        // The box is looked up by process id, and the assertion stops here when none comes, as the
        // checks below need its handle.
        HWND box = WindowDriver::waitForMessageBox(program.id());
        ASSERT_NE(box, nullptr) << "no error box; the message line says " << toUtf8(textOf(L"lblMes"));
        EXPECT_EQ(WindowDriver::messageBoxText(box), text);
        EXPECT_EQ(WindowDriver::messageBoxCaption(box), L"KAVRO FD Creation Utility");
        EXPECT_EQ(WindowDriver::messageBoxButtons(box), std::vector<int>{IDOK});
        ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
        ASSERT_TRUE(waitFor([&] { return WindowDriver::findMessageBox(program.id()) == nullptr; }));
        // The copying text outlasts the box. This is why copy() does not suit these cases: its
        // wait would run until it timed out.
        EXPECT_EQ(textOf(L"lblMes"), CopyingText);
        EXPECT_EQ(textOf(L"imgInf"), L"STATE_CD");
        for (const wchar_t* hidden : {L"btbOK", L"btbCopy", L"btbBack", L"btnErr"}) EXPECT_FALSE(shown(hidden));
        EXPECT_TRUE(shown(L"btbCan"));
        EXPECT_TRUE(shown(L"btnHelp"));
    }

    Floppy a{'A'};
    // cd belongs to the base class, so it is already built when this member takes its path.
    DriverCd files{cd.path()};
    // Number of the disk on the screen, counted from 1. A test that moves on to another disk sets
    // it before calling copy() or expectRefused().
    int currentDisk = 1;
};

}  // namespace

TEST_F(FlopkitCopy, AThreeDiskSetWithSubfoldersOntoThreeDisks)
{
    // Disk 1: driver files, the kinds that are not copied, two listed folders.
    const auto root1 = files.addDriverFiles(L"DISK1", L"SET", 12, 300000);
    // The empty file and the read-only one belong to the expected copies below; the hidden, system
    // and dot files do not.
    files.addFile(L"DISK1\\EMPTY.TXT", "");
    files.addFile(L"DISK1\\README.TXT", "read me", FILE_ATTRIBUTE_READONLY);
    files.addFile(L"DISK1\\HIDDEN.SYS", "h", FILE_ATTRIBUTE_HIDDEN);
    files.addFile(L"DISK1\\SYSTEM.SYS", "s", FILE_ATTRIBUTE_SYSTEM);
    files.addFile(L"DISK1\\.dotfile", "hidden too");
    files.addFile(L"DISK1\\UNLISTED\\NOT.DRV", "not listed");
    const auto win31 = files.addDriverFiles(L"DISK1\\WIN31", L"W3", 5, 100000);
    files.addFile(L"DISK1\\WIN31\\DEEPER\\NOT.DRV", "one level only");
    const auto win95 = files.addDriverFiles(L"DISK1\\WIN95", L"W9", 5, 100000);
    // Disk 2 with one folder, disk 3 without.
    const auto root2 = files.addDriverFiles(L"DISK2", L"TWO", 8, 400000);
    const auto fonts = files.addDriverFiles(L"DISK2\\FONTS", L"FN", 4, 200000);
    const auto root3 = files.addDriverFiles(L"DISK3", L"THREE", 20, 900000);

    // An entry names the disk's folder on the CD, then the number of its subfolders to copy, then
    // those subfolders. UNLISTED stands in no entry, so it has to stay behind.
    startOnDisk1(infForDisks({"DISK1,2,WIN31,WIN95", "DISK2,1,FONTS", "DISK3,0"}));
    const std::vector<std::wstring> expected[] = {
        joined({root1, {L"EMPTY.TXT", L"README.TXT"}, under(L"WIN31", win31), under(L"WIN95", win95)}),
        joined({root2, under(L"FONTS", fonts)}),
        root3,
    };
    for (int disk = 1; disk <= 3; ++disk) {
        SCOPED_TRACE(testing::Message() << "disk " << disk);
        // A fresh blank goes in for each round, so the files of one disk cannot pass for those of
        // the next.
        ASSERT_TRUE(a.insertBlank(1440));
        currentDisk = disk;
        // A finished copy moves on by itself: disk 1 ends at the prompt for disk 2, disk 2 at that
        // for disk 3, and disk 3 at the drive choice.
        EXPECT_EQ(copy(), disk < 3 ? insertDiskMessage(disk + 1) : SelectDriveText);
        EXPECT_TRUE(files.holdsCopies(a, L"DISK" + std::to_wstring(disk), expected[disk - 1]));
        if (disk == 1) {
            EXPECT_TRUE(isFolder(L"A:\\WIN31") && isFolder(L"A:\\WIN95"));
            EXPECT_FALSE(fileExists(L"A:\\UNLISTED"));
            EXPECT_FALSE(fileExists(L"A:\\WIN31\\DEEPER"));
        }
        // The copy of disk 2 is over and the screen is already that of disk 3, the last one, so
        // these checks describe the wait for disk 3.
        if (disk == 2) {
            EXPECT_EQ(textOf(L"imgInf"), L"STATE_CNG");
            EXPECT_FALSE(shown(L"btbOK")) << "no Next for the last disk";
            EXPECT_TRUE(shown(L"btbCopy"));
            EXPECT_EQ(textOf(L"DiskIcon3"), L"DISK");
            EXPECT_EQ(textOf(L"lblDFile"), L"");
            saveScreenshot("flopkit-next-disk.png");
        }
    }
    // The set is done: the drive choice again.
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_REQ");
    EXPECT_TRUE(shown(L"cmbFDDrive"));
    EXPECT_FALSE(shown(L"btbCopy"));
    quit();
}

TEST_F(FlopkitCopy, The720KbRuleTakesA720KbDiskOnly)
{
    const auto names = files.addDriverFiles(L"DISK1", L"SMALL", 6, 200000);
    startOnDisk1(infForDisks({"DISK1,0"}, "720"));
    // The disk is empty, yet it is refused: under the 720 rule its size decides, not its contents.
    ASSERT_TRUE(a.insertBlank(1440));
    expectRefused(NotEmptyText, L"STATE_FDOVER");
    EXPECT_TRUE(a.files().empty());

    ASSERT_TRUE(a.insertBlank(720));
    // The set has one disk, so the copy ends at the drive choice without a further prompt.
    EXPECT_EQ(copy(), SelectDriveText);
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", names));
    quit();
}

TEST_F(FlopkitCopy, NoDiskAndAWriteProtectedDiskAreRefused)
{
    files.addDriverFiles(L"DISK1", L"F", 3, 20000);
    // Two entries, both with the same folder, make disk 1 not the last one; the check for the Next
    // button at the end depends on that.
    startOnDisk1(infForDisks({"DISK1,0", "DISK1,0"}));
    ASSERT_TRUE(a.eject());
    expectRefused(NoDiskText, L"STATE_FDIN");

    // The second argument makes the disk write-protected. The steps of expectRefused are written
    // out below, so that the screenshot falls between the refusal and the OK that clears it.
    ASSERT_TRUE(a.insertBlank(1440, true));
    EXPECT_EQ(copy(), WriteProtectText);
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_FDWRITEP");
    saveScreenshot("flopkit-write-protected.png");
    clickAndWaitFor(L"btnErr", insertDiskMessage(1));
    EXPECT_TRUE(a.files().empty()) << "nothing written to it";
    EXPECT_TRUE(shown(L"btbOK")) << "Next again, before the last disk";
    quit();
}

TEST_F(FlopkitCopy, ADiskFolderMissingOnTheCdStopsBeforeAnyFile)
{
    startOnDisk1(infForDisks({"NOSUCH,1,WIN31"}));
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(WindowDriver::click(control(L"btbCopy")));
    expectErrorBox(L"不正なファイル名です。");
    EXPECT_TRUE(a.files().empty());
    // The listed folder is not made either: the missing disk folder ends the copy before the
    // subfolders have their turn.
    EXPECT_FALSE(fileExists(L"A:\\WIN31"));
    saveScreenshot("flopkit-copy-failed.png");
    quit();
}

TEST_F(FlopkitCopy, AListedFolderMissingOnTheCdStopsAfterTheRootFiles)
{
    const auto root = files.addDriverFiles(L"DISK1", L"ROOT", 5, 50000);
    startOnDisk1(infForDisks({"DISK1,2,NOSUCH,WIN95"}));
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(WindowDriver::click(control(L"btbCopy")));
    // Waiting for the box first fixes the moment of the comparison: the root files have to be
    // complete before OK is pressed. expectErrorBox then finds the same box again.
    ASSERT_NE(WindowDriver::waitForMessageBox(program.id()), nullptr);
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", root)) << "while the box is up";
    expectErrorBox(L"不正なファイル名です。");
    EXPECT_FALSE(fileExists(L"A:\\NOSUCH"));
    quit();
}

TEST_F(FlopkitCopy, AFullDiskKeepsTheCompleteFilesAndNoTruncatedOne)
{
    // 1420k: 1,454,080 bytes free passes the 1.44 MB rule, but the files take more.
    files.addFile(L"DISK1\\A.INF", std::string(3000, 'i'));
    files.addFile(L"DISK1\\B.DRV", filePattern(800000, 1));
    // A.INF and B.DRV take 803,000 bytes, which leaves about 651,000 of the 1,454,080. C.DRV needs
    // 800,000, so its copy starts and fails partway, and D.TXT does not get its turn.
    files.addFile(L"DISK1\\C.DRV", filePattern(800000, 2));
    files.addFile(L"DISK1\\D.TXT", "never reached");
    startOnDisk1(infForDisks({"DISK1,0"}));
    ASSERT_TRUE(a.insertBlank(1420));
    ASSERT_TRUE(WindowDriver::click(control(L"btbCopy")));
    expectErrorBox(L"ストリーム書き込みエラー。");
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", {L"A.INF", L"B.DRV"}));
    EXPECT_TRUE(textOf(L"lblSFile").find(L"\\DISK1\\C.DRV") != std::wstring::npos) << "the path last set";
    // The labels still name the file that failed, although the disk does not hold it.
    EXPECT_EQ(textOf(L"lblDFile"), L"A:\\C.DRV");
    quit();
}

// The copying layout that a failed copy leaves, with a source path that has
// a blank early on, then no blank or hyphen (where a break may also fall) up
// to past the label's edge: the path stands on one line cut off at the edge,
// not broken at the blank into a line the label has no room for.
TEST_F(FlopkitCopy, ALongSourcePathWithBlanksStandsOnOneLine)
{
    const std::wstring folder = L"cd p\\DriverFilesOfTheKavroNimbra500PrinterForItsFirstDisk";
    files.addFile(folder + L"\\B.DRV", filePattern(800000, 1));
    files.addFile(folder + L"\\C.DRV", filePattern(800000, 2));
    startOnDisk1(infForDisks({toUtf8(folder) + ",0"}));
    // B.DRV fits and C.DRV does not, so the failed copy leaves the long path of C.DRV standing in
    // the label for as long as the test needs it.
    ASSERT_TRUE(a.insertBlank(1420));
    ASSERT_TRUE(WindowDriver::click(control(L"btbCopy")));
    expectErrorBox(L"ストリーム書き込みエラー。");
    HWND label = control(L"lblSFile");
    // The window text holds the whole path however much of it is drawn, so only the pixels below
    // can tell whether the line was broken.
    EXPECT_EQ(textOf(L"lblSFile"), cd.path() + L"\\" + folder + L"\\C.DRV");
    ASSERT_TRUE(shown(L"lblSFile"));

    const Image shot = Screenshot::ofWindowWhenSettled(window);
    saveScreenshot("flopkit-long-source-path.png");
    const RECT frame = WindowDriver::screenRect(window);
    const RECT area = WindowDriver::screenRect(label);
    // Screen coordinates become picture coordinates by subtracting the window's corner. The sample
    // lies two pixels to the right of the label, where none of its text is drawn, and so gives the
    // plain background.
    const std::uint32_t background = shot.at(area.right - frame.left + 2, area.top - frame.top);
    // True when a pixel of the label, from the given column to its right edge, differs from the
    // background.
    auto drawnFrom = [&](int left) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = left; x < area.right; ++x)
                if (shot.at(x - frame.left, y - frame.top) != background) return true;
        return false;
    };
    EXPECT_TRUE(drawnFrom(area.left)) << "the path is drawn";
    // A path broken at the blank in "cd p" would end its first line there and leave this strip of
    // 40 pixels empty.
    EXPECT_TRUE(drawnFrom(area.right - 40)) << "the line runs on to the label's edge";
    quit();
}

TEST_F(FlopkitCopy, AUsersFileNamedESurvivesTheWriteTest)
{
    const auto names = files.addDriverFiles(L"DISK1", L"F", 4, 30000);
    // The file lies beside DISK1, not in it, so it is no part of the set and the copy has no
    // reason to replace it.
    files.addFile(L"E", "the user's own file");
    startOnDisk1(infForDisks({"DISK1,0"}));
    ASSERT_TRUE(a.insertBlank(1440));
    // CopyFileW carries the last write time over, which the date check at the end needs; TRUE
    // makes it fail if the disk already held an E.
    ASSERT_TRUE(CopyFileW(files.path(L"E").c_str(), L"A:\\E", TRUE));
    EXPECT_EQ(copy(), SelectDriveText);

    // The user's file as it was, with the disk's files beside it.
    std::vector<std::wstring> all = names;
    all.push_back(L"E");
    const auto onDisk = a.files();
    std::vector<std::wstring> found;
    for (const auto& f : onDisk) found.push_back(f.name);
    std::sort(all.begin(), all.end());
    // Only the expected names are sorted, so this also relies on files() listing the disk in name
    // order. Any leftover of the write test would show up as an extra name.
    EXPECT_EQ(found, all);
    const auto e = std::find_if(onDisk.begin(), onDisk.end(), [](const DiskFile& f) { return f.name == L"E"; });
    ASSERT_NE(e, onDisk.end());
    EXPECT_EQ(e->contents, "the user's own file");
    const FILETIME userDate = files.dateOf(L"E");
    EXPECT_EQ(CompareFileTime(&e->lastWrite, &userDate), 0);
    quit();
}

TEST_F(FlopkitCopy, QuitConfirmedDuringACopyFinishesTheFileInProgress)
{
    const auto root = files.addDriverFiles(L"DISK1", L"ROOT", 30, 600000);
    const auto win31 = files.addDriverFiles(L"DISK1\\WIN31", L"W3", 4, 40000);
    const auto win95 = files.addDriverFiles(L"DISK1\\WIN95", L"W9", 4, 40000);
    // The order in which the files are copied: the root first, then the folders as the INF lists
    // them. The test reads from it what must be on the disk.
    std::vector<std::wstring> order = joined({root, under(L"WIN31", win31), under(L"WIN95", win95)});
    startOnDisk1(infForDisks({"DISK1,2,WIN31,WIN95"}));
    ASSERT_TRUE(a.insertBlank(1440));

    // Quit once the files are on their way, as a user who changes their mind.
    ASSERT_TRUE(WindowDriver::click(control(L"btbCopy")));
    // A source path in the label shows that the first file has begun; an earlier Quit would find
    // no file in progress.
    ASSERT_TRUE(waitFor([&] { return !textOf(L"lblSFile").empty(); }));
    ASSERT_TRUE(WindowDriver::click(control(L"btbCan")));
    HWND box = WindowDriver::waitForMessageBox(program.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowDriver::messageBoxText(box), L"Terminate Driver Disk Duplicaton?");
    // Read while the question is up, before OK lets the copy finish this file and end.
    const std::wstring inProgress = textOf(L"lblDFile");
    ASSERT_EQ(inProgress.rfind(L"A:\\", 0), 0u) << toUtf8(inProgress);
    // Dropping the three characters of "A:\" turns a label such as "A:\WIN31\X" into "WIN31\X",
    // the form used in the list.
    const auto at = std::find(order.begin(), order.end(), inProgress.substr(3));
    ASSERT_NE(at, order.end()) << toUtf8(inProgress);
    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
    ASSERT_TRUE(program.waitForExit(kDefaultWait));
    EXPECT_EQ(program.exitCode(), 0u);

    // Everything up to the file in progress, complete and dated; nothing after.
    const std::vector<std::wstring> copied(order.begin(), at + 1);
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", copied)) << "in progress: " << toUtf8(inProgress);
    // Quit has to arrive before the last file, or the test would not show that the copy stops
    // early.
    EXPECT_LT(copied.size(), order.size());
    EXPECT_TRUE(isFolder(L"A:\\WIN31") && isFolder(L"A:\\WIN95")) << "later folders are made all the same";
}

}  // namespace flopkit_e2e
