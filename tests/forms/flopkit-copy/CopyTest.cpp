// Copy on the wizard's disk screen, with the real form in this process and
// real disks of exact sizes in drive A:: the floppy tests and their error
// layouts, the copying layout, the next disk, pending clicks, Quit during a
// copy and the errors of a copy.
#include "tests/support/flopkit/FlopkitForm.h"
#include "tests/support/flopkit/FlopkitTexts.h"

#include "classlib/framework/Application.h"
#include "tests/support/DriverCd.h"
#include "tests/support/Floppy.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace flopkit_tests;
using testing_support::DriverCd;
using testing_support::Floppy;
using testing_support::toUtf8;

namespace {

// The caption that the copy's error boxes must carry.
const std::wstring Title = L"KAVRO FD Creation Utility";

// What a layout shows, for the controls that the copy switches.
struct Shown {
    // okNext stands for btbOK, the Next button, while error stands for btnErr, the OK button of
    // the error layout; the two are easy to mix up.
    bool okNext, copy, back, quit, help, error, sourceCaption, sourceFile;
};
// Reads the controls' visibility in the order of Shown's fields. The braces fill the struct by
// position, so a field moved or added there needs the same change here.
Shown shownNow()
{
    return {FKForm->btbOK->Visible(),   FKForm->btbCopy->Visible(), FKForm->btbBack->Visible(),
            FKForm->btbCan->Visible(),  FKForm->btnHelp->Visible(), FKForm->btnErr->Visible(),
            FKForm->lblCSF->Visible(),  FKForm->lblSFile->Visible()};
}
// Lets EXPECT_EQ compare a whole layout at once. A new field that is left out here would go
// unnoticed by every layout check.
bool operator==(const Shown& a, const Shown& b)
{
    return a.okNext == b.okNext && a.copy == b.copy && a.back == b.back && a.quit == b.quit && a.help == b.help &&
           a.error == b.error && a.sourceCaption == b.sourceCaption && a.sourceFile == b.sourceFile;
}
// GoogleTest prints a failed comparison through this, so the message names each control with 0 or
// 1 instead of showing raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "Next " << s.okNext << ", Copy " << s.copy << ", Back " << s.back << ", Quit " << s.quit
               << ", Help " << s.help << ", OK " << s.error << ", lblCSF " << s.sourceCaption << ", lblSFile "
               << s.sourceFile;
}
// While files are copied, just Quit, Help and the two source labels remain of these eight.
const Shown CopyingLayout{false, false, false, true, true, false, true, true};
// After a failed floppy test btnErr alone is left, so the user has to acknowledge the message.
const Shown ErrorLayout{false, false, false, false, false, true, false, false};
// withNext is false on the last disk, where there is no further disk to step to.
Shown diskScreen(bool withNext) { return {withNext, true, true, true, true, false, false, false}; }

// The fixture for the copy tests: it puts real disks into A: and driver files on the CD folder,
// then drives the form by clicks.
class Copy : public FlopkitForm {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. A skip inside SetUp keeps the test body from running,
        // so no test touches drive A: where mounting isn't permitted.
        FlopkitForm::SetUp();
        if (!Floppy::mountingPermitted()) GTEST_SKIP() << Floppy::whyNotPermitted();
    }

    // The wizard on the screen of `disk`, drive A: chosen.
    void startOnDisk(const std::string& inf, int disk = 1)
    {
        writeInf(inf);
        startAndShow();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(boxes.empty()) << toUtf8(lastBox().text);
        // The first click leads from the drive choice to disk 1 and each further one to the next
        // disk, so the count of clicks equals the disk number.
        for (int i = 0; i < disk; ++i) click(FKForm->btbOK);
        ASSERT_EQ(FKForm->CurDisk, disk);
        ASSERT_EQ(text(FKForm->lblMes), insertDiskText(disk));
    }

    // Disk n's folder DISKn on the CD with files named D<n>F01... of about `bytes`.
    std::vector<std::wstring> addDisk(int n, int count = 4, std::size_t bytes = 40000)
    {
        return files.addDriverFiles(L"DISK" + std::to_wstring(n), L"D" + std::to_wstring(n) + L"F", count, bytes);
    }

    // Serves both during a copy and after a failed one. CurDisk is still the disk being copied in
    // both cases, because it moves on only when the copy step reaches its end.
    void expectCopyingLayout(int disk) const
    {
        EXPECT_EQ(shownNow(), CopyingLayout);
        EXPECT_EQ(text(FKForm->lblMes), CopyingText);
        EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clBlack);
        EXPECT_EQ(picture(FKForm->imgInf), L"STATE_CD");
        EXPECT_TRUE(FKForm->lblDSF->Visible());
        EXPECT_TRUE(FKForm->lblDFile->Visible());
        EXPECT_EQ(FKForm->CurDisk, disk);
    }

    Floppy a{'A'};
    DriverCd files{cd.path()};
};

}  // namespace

// Every row starts a new form, lets Copy fail its floppy test, and checks that btnErr restores the
// very screen that was there before, still at disk 1.
TEST_F(Copy, FailedTestsShowTheirErrorLayoutAndOkBringsBackTheDiskScreen)
{
    struct Case {
        const char* what;
        unsigned kilobytes;  // 0: no disk
        bool writeProtected;
        bool noDriveChosen;
        const wchar_t* picture;
        const std::wstring& message;
    };
    const Case cases[] = {
        {"no disk", 0, false, false, L"STATE_FDIN", NoDiskText},
        {"no drive chosen", 1440, false, true, L"STATE_FDIN", NoDiskText},
        {"write-protected", 1440, true, false, L"STATE_FDWRITEP", WriteProtectText},
        {"another capacity", 720, false, false, L"STATE_FDOVER", NotEmptyText},
    };
    // Two disks are listed so that disk 1 isn't the last one; the screen expected after OK
    // therefore has Next.
    addDisk(1);
    addDisk(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero kilobytes stands for an empty drive, so that row ejects instead of inserting.
        if (c.kilobytes) ASSERT_TRUE(a.insertBlank(c.kilobytes, c.writeProtected));
        else ASSERT_TRUE(a.eject());
        writeInf(infForDisks({"DISK1,0", "DISK2,0"}));
        startAndShow();
        // A good 1440k disk is in the drive for this row, so the "no disk" message can come only
        // from the missing choice.
        if (c.noDriveChosen) FKForm->cmbFDDrive->setItemIndex(-1);
        click(FKForm->btbOK);
        // Kept before the click, since the error message replaces it in the same label.
        const std::wstring message = text(FKForm->lblMes);

        click(FKForm->btbCopy);
        EXPECT_EQ(shownNow(), ErrorLayout);
        EXPECT_EQ(text(FKForm->lblMes), c.message);
        EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clRed);
        EXPECT_EQ(picture(FKForm->imgInf), c.picture);
        EXPECT_EQ(FKForm->CurDisk, 1);
        EXPECT_TRUE(boxes.empty()) << toUtf8(lastBox().text);
        // The file list is read only with a disk in the drive; the first row has none.
        if (a.hasDisk()) {
            EXPECT_TRUE(a.files().empty()) << "nothing written";
        }

        click(FKForm->btnErr);
        EXPECT_EQ(shownNow(), diskScreen(true));
        EXPECT_EQ(text(FKForm->lblMes), message);
        EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clBlack);
        EXPECT_EQ(picture(FKForm->imgInf), L"STATE_FD");
        EXPECT_EQ(FKForm->CurDisk, 1);
        // The next row starts the wizard again, so this row's form has to go first.
        cl::Application().DestroyForms();
    }
}

// Tries the size rules from both sides. With FREE on a 1.44 machine, 1,454,080 free bytes pass and
// 1,433,600 don't, so the limit lies between them. On a 1.2 machine 1,228,800 pass but 1,474,560
// fail, so more space isn't enough there.
TEST_F(Copy, TheFloppyRulesOnDisksOfExactSizes)
{
    struct Case {
        const char* fdSize;
        bool is144Machine;
        unsigned kilobytes;  // free: 720k 737,280; 1200k 1,228,800; 1400k 1,433,600; 1420k 1,454,080
        bool accepted;
    };
    const Case cases[] = {
        {"720", true, 720, true},   {"720", true, 1440, false},  {"720", false, 720, true},
        {"FREE", true, 1440, true}, {"FREE", true, 1420, true},  {"FREE", true, 1400, false},
        {"FREE", false, 1200, true}, {"FREE", false, 1440, false}, {"FREE", false, 720, false},
    };
    // Three small files fit even the 720k disk, and their count tells a finished copy (3) from a
    // refused one (0).
    addDisk(1, 3, 20000);
    addDisk(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fdSize << " rule, " << (c.is144Machine ? "1.44" : "1.2")
                                        << " machine, " << c.kilobytes << "k disk");
        // An accepted row leaves its files on the disk, so each row needs a new blank one.
        ASSERT_TRUE(a.insertBlank(c.kilobytes));
        startOnDisk(infForDisks({"DISK1,0", "DISK2,0"}, c.fdSize));
        // Set on the form once it is shown and before Copy is clicked, so both kinds of machine
        // can be tried on one computer.
        FKForm->Is144Machine = c.is144Machine;
        click(FKForm->btbCopy);
        // A refused disk leaves the wizard at disk 1 with the error text; an accepted one moves it
        // on to ask for disk 2.
        EXPECT_EQ(FKForm->CurDisk, c.accepted ? 2 : 1);
        EXPECT_EQ(text(FKForm->lblMes), c.accepted ? insertDiskText(2) : NotEmptyText);
        EXPECT_EQ(a.files().size(), c.accepted ? 3u : 0u);
        cl::Application().DestroyForms();
    }
}

// Walks a set of three disks from the first Copy to the return to the drive choice, checking the
// screen during and after each copy.
TEST_F(Copy, ACopyShowsItsLayoutThenAsksForTheNextDiskAndEndsAtTheDriveChoice)
{
    // Four places for three disks: index 0 stays empty so that disk[n] belongs to disk n.
    std::vector<std::wstring> disk[4];
    for (int n = 1; n <= 3; ++n) disk[n] = addDisk(n);
    startOnDisk(infForDisks({"DISK1,0", "DISK2,0", "DISK3,0"}));

    // The layout while files are copied: seen when the list boxes move to
    // the disk's folder, just before its first file.
    int seen = 0;
    // The form's own handler is kept and called first, because the copy still needs the work it
    // does; the test's checks come after it.
    auto listFolder = FKForm->dlbCDROM->OnChange;
    FKForm->dlbCDROM->OnChange = [&, listFolder](cl::TObject* sender) {
        listFolder(sender);
        ++seen;
        expectCopyingLayout(FKForm->CurDisk);
    };

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(testing::Message() << "disk " << n);
        ASSERT_TRUE(a.insertBlank(1440));
        click(FKForm->btbCopy);
        // The INF lists no folders below DISKn, so each copy changes the folder once and the
        // running total equals n.
        EXPECT_EQ(seen, n);
        EXPECT_TRUE(boxes.empty()) << toUtf8(lastBox().text);
        EXPECT_TRUE(files.holdsCopies(a, L"DISK" + std::to_wstring(n), disk[n]));
        EXPECT_EQ(text(FKForm->lblDFile), L"");
        // The target labels stay up, with the file name emptied, as long as another disk follows;
        // they go after disk 3.
        EXPECT_EQ(FKForm->lblDFile->Visible(), n < 3);
        EXPECT_EQ(FKForm->lblDSF->Visible(), n < 3);
        if (n < 3) {
            EXPECT_EQ(FKForm->CurDisk, n + 1);
            EXPECT_EQ(FKForm->Step, 1);
            // After disk 1 the wizard asks for disk 2, and 2 < 3 keeps Next; after disk 2 it asks
            // for disk 3, and 3 < 3 is false.
            EXPECT_EQ(shownNow(), diskScreen(n + 1 < 3)) << "no Next for the last disk";
            EXPECT_EQ(text(FKForm->lblMes), insertDiskText(n + 1));
            EXPECT_EQ(picture(FKForm->imgInf), L"STATE_CNG");
            // Only the icon of the disk now asked for is in colour: after disk 1 that is i = 2,
            // kept at DiskIcons[1] because the array counts from 0.
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(picture(FKForm->DiskIcons[i - 1]), i == n + 1 ? L"DISK" : L"DISK_GREY");
        }
    }
    // After the last disk: the drive-choice screen, at disk 1 again.
    EXPECT_EQ(FKForm->Step, 0);
    EXPECT_EQ(FKForm->CurDisk, 1);
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveText);
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_REQ");
    EXPECT_TRUE(FKForm->cmbFDDrive->Visible());
    EXPECT_FALSE(FKForm->btbCopy->Visible());
    EXPECT_TRUE(FKForm->btbOK->Visible());
}

// Clicks queued before a copy must neither act during it nor be carried out on the screen that
// follows.
TEST_F(Copy, ClicksOfNextCopyAndBackPendingDuringACopyAreDropped)
{
    std::vector<std::wstring> disk1 = addDisk(1);
    addDisk(2);
    addDisk(3);
    ASSERT_TRUE(a.insertBlank(1440));
    startOnDisk(infForDisks({"DISK1,0", "DISK2,0", "DISK3,0"}));
    // Clicked while Copy shows its message; they wait for its first message
    // point, where the buttons are still shown.
    for (cl::TControl* button : std::initializer_list<cl::TControl*>{FKForm->btbOK, FKForm->btbCopy, FKForm->btbBack})
        PostMessageW(button->Handle(), BM_CLICK, 0, 0);
    // The posted clicks are already in the queue here, so they are pending from the start of the
    // copy.
    click(FKForm->btbCopy);

    // Next and Back alone would cancel out, from disk 2 to 3 and back to 2, so the floppy's files
    // are compared as well as CurDisk.
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", disk1)) << "disk 1 once, and no other disk";
    EXPECT_EQ(FKForm->CurDisk, 2);
    EXPECT_EQ(text(FKForm->lblMes), insertDiskText(2));
    // Empties the queue: a click that was merely delayed would act now and could change CurDisk.
    testing_support::processPendingMessages();
    EXPECT_EQ(FKForm->CurDisk, 2) << "nothing left over for later";

    // Once the copy is over the buttons work again.
    click(FKForm->btbBack);
    EXPECT_EQ(FKForm->CurDisk, 1);
}

// Terminating is only noted while the copy runs: the step skips its files but still reaches its
// end.
TEST_F(Copy, QuitConfirmedBeforeTheFirstFileCopiesNoFileButMakesTheFolders)
{
    files.addDriverFiles(L"DISK1", L"ROOT", 3, 10000);
    const std::vector<std::wstring> win31 = files.addDriverFiles(L"DISK1\\WIN31", L"A", 2, 5000);
    const std::vector<std::wstring> win95 = files.addDriverFiles(L"DISK1\\WIN95", L"B", 2, 5000);
    addDisk(2);
    ASSERT_TRUE(a.insertBlank(1440));
    // An INF entry holds the disk's folder, the number of listed folders and their names, here two
    // below DISK1.
    startOnDisk(infForDisks({"DISK1,2,WIN31,WIN95", "DISK2,0"}));
    // Posted before Copy is clicked, so the question comes up at the copy's first message point,
    // before any file is written.
    PostMessageW(FKForm->btbCan->Handle(), BM_CLICK, 0, 0);
    click(FKForm->btbCopy);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Terminate Driver Disk Duplicaton?");
    EXPECT_TRUE(cl::Application().Terminated());
    EXPECT_TRUE(a.files().empty());
    for (const wchar_t* folder : {L"A:\\WIN31", L"A:\\WIN95"})
        EXPECT_TRUE(GetFileAttributesW(folder) & FILE_ATTRIBUTE_DIRECTORY) << toUtf8(folder);
    // CurDisk goes from 1 to 2 only at the end of the step, so it shows that Quit didn't break off
    // the step halfway.
    EXPECT_EQ(FKForm->CurDisk, 2) << "the copy step ran to its end";
    EXPECT_FALSE(FKForm->lblSFile->Visible());
}

// A confirmed Quit takes effect between files, so the floppy never keeps half a file.
TEST_F(Copy, QuitConfirmedDuringACopyFinishesTheFileInProgress)
{
    const std::vector<std::wstring> root = files.addDriverFiles(L"DISK1", L"ROOT", 3, 10000);
    const std::vector<std::wstring> win31 = files.addDriverFiles(L"DISK1\\WIN31", L"A", 3, 60000);
    files.addDriverFiles(L"DISK1\\WIN95", L"B", 2, 5000);
    addDisk(2);
    ASSERT_TRUE(a.insertBlank(1440));
    startOnDisk(infForDisks({"DISK1,2,WIN31,WIN95", "DISK2,0"}));

    // Quit pressed as the copy turns to WIN31: the question comes at the
    // next message point, when that folder's first file has its data.
    int changes = 0;
    auto listFolder = FKForm->dlbCDROM->OnChange;
    FKForm->dlbCDROM->OnChange = [&, listFolder](cl::TObject* sender) {
        listFolder(sender);
        // The first change opens DISK1 itself and the second opens WIN31. The click is posted, not
        // sent, so the copy goes on until it next handles messages.
        if (++changes == 2) PostMessageW(FKForm->btbCan->Handle(), BM_CLICK, 0, 0);
    };
    std::wstring copyingThen;
    // The source label is read while the box is up, since it is the one moment that shows which
    // file was interrupted.
    whileBoxShown = [&](const ShownBox&) { copyingThen = text(FKForm->lblSFile); };
    click(FKForm->btbCopy);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(copyingThen, files.path(L"DISK1\\WIN31\\" + win31[0]));
    // Four files are expected: the three of the root and the first of WIN31. The other two of
    // WIN31 and both of WIN95 must be missing.
    std::vector<std::wstring> expected = root;
    expected.push_back(L"WIN31\\" + win31[0]);
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", expected)) << "the file in progress complete, with its date";
    EXPECT_TRUE(GetFileAttributesW(L"A:\\WIN95") & FILE_ATTRIBUTE_DIRECTORY) << "later folders are made";
    EXPECT_TRUE(cl::Application().Terminated());
    EXPECT_EQ(FKForm->CurDisk, 2);
}

// The same question answered with Cancel must leave no trace: all files arrive and the application
// isn't terminated.
TEST_F(Copy, QuitCancelledDuringACopyLetsItGoOn)
{
    std::vector<std::wstring> disk1 = addDisk(1);
    ASSERT_TRUE(a.insertBlank(1440));
    startOnDisk(infForDisks({"DISK1,0"}));
    // Has to be set before the click, because the box is answered while the copy is still running.
    answer = IDCANCEL;
    auto listFolder = FKForm->dlbCDROM->OnChange;
    FKForm->dlbCDROM->OnChange = [&, listFolder](cl::TObject* sender) {
        listFolder(sender);
        // With no listed folders the folder changes once, so one click is posted and one box is
        // expected.
        PostMessageW(FKForm->btbCan->Handle(), BM_CLICK, 0, 0);
    };
    click(FKForm->btbCopy);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(files.holdsCopies(a, L"DISK1", disk1));
    EXPECT_FALSE(cl::Application().Terminated());
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveText) << "a set of one disk is done";
}

// Unlike a failed floppy test, an error in the middle of a copy gives a message box and no way
// back to the disk screen. Each row checks what is on the floppy at the moment the box is up, then
// the layout that stays.
TEST_F(Copy, ErrorsDuringTheCopyLeaveTheCopyingLayout)
{
    const std::vector<std::wstring> root = files.addDriverFiles(L"DISK1", L"ROOT", 3, 10000);
    files.addDriverFiles(L"DISK1\\WIN31", L"A", 2, 5000);
    // More than a disk holds: the third file finds the disk full.
    files.addFile(L"DISK2\\SMALL.INF", std::string(1000, 'i'));
    // A blank disk has 1,474,560 bytes. SMALL.INF and T1.DRV take some 901,000 of them, which
    // leaves too little for the 900,000 of T2.DRV. ZZ.TXT comes after it and must not be reached.
    files.addFile(L"DISK2\\T1.DRV", testing_support::filePattern(900000, 1));
    files.addFile(L"DISK2\\T2.DRV", testing_support::filePattern(900000, 2));
    files.addFile(L"DISK2\\ZZ.TXT", "after");
    // A folder whose path with a backslash takes 255 bytes: no file name fits.
    const std::wstring longFolder(254 - cd.path().size() - 1, L'L');
    // With a CD path of 20 characters the name gets 233 letters: 20 + 1 + 233 is 254, and the
    // closing backslash makes 255. This counts characters as bytes, which holds for an ASCII path.
    files.addFile(longFolder + L"\\LONGNAME.DRV", "x");
    struct Case {
        const char* what;
        // The INF entry for disk 1; in the disk-full row it names DISK2, whose files are too large
        // for one floppy.
        std::string dir1;
        std::wstring message;
        std::vector<std::wstring> onDisk;  // when the box comes up
        int disk = 1;
    };
    const Case cases[] = {
        {"the disk folder missing on the CD", "NODISK,0", L"不正なファイル名です。", {}},
        {"a listed folder missing on the CD", "DISK1,2,WIN31,NOSUCH", L"不正なファイル名です。",
         {root[0], root[1], root[2], L"WIN31\\A01.DRV", L"WIN31\\A02.DLL"}},
        {"a plain file where a listed folder goes", "DISK1,1,WIN31",
         L"ファイル A:\\WIN31\\A01.DRV を作成できません。", {root[0], root[1], root[2], L"WIN31"}},
        {"the disk full", "DISK2,0", L"ストリーム書き込みエラー。", {L"SMALL.INF", L"T1.DRV"}},
        {"a path longer than 255 bytes", toUtf8(longFolder) + ",0",
         L"ファイルのパスが長すぎます (255 バイトまで): " + files.path(longFolder) + L"\\LONGNAME.DRV。", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(a.insertBlank(1440));
        // The row is recognised by the words in its description, so rewording it would also drop
        // this preparation. The empty file takes the name WIN31, so no folder of that name can be
        // made.
        if (std::string(c.what).find("plain file") != std::string::npos) {
            HANDLE h = CreateFileW(L"A:\\WIN31", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
            CloseHandle(h);
        }
        startOnDisk(infForDisks({c.dir1, "DISK2,0"}));
        std::vector<std::wstring> filesThen;
        bool layoutThen = false;
        // The files and the layout are recorded while the box is open. For the full disk this
        // shows that the unfinished T2.DRV is already gone when the user reads the message.
        whileBoxShown = [&](const ShownBox&) {
            for (const auto& f : a.files()) filesThen.push_back(f.name);
            layoutThen = shownNow() == CopyingLayout;
        };
        click(FKForm->btbCopy);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, Title);
        EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
        EXPECT_TRUE(layoutThen);
        std::vector<std::wstring> expected = c.onDisk;
        // The rows list files in copying order, while the floppy's list is compared in sorted
        // order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filesThen, expected);
        // Only Quit and Help are left.
        expectCopyingLayout(1);
        cl::Application().DestroyForms();
        // startOnDisk asserts that no box has been shown, so the next row would fail on this
        // one's.
        boxes.clear();
        // The hook refers to filesThen and layoutThen, which end with this turn of the loop; it
        // must not be called after that.
        whileBoxShown = nullptr;
    }
}

// Folders already on the floppy are filled, not replaced: files of the same name are overwritten
// and others are left alone.
TEST_F(Copy, ListedFoldersAlreadyOnTheDiskAreUsedAsTheyAre)
{
    // A disk folder without files of its own, one listed folder inside another.
    const std::vector<std::wstring> win31 = files.addDriverFiles(L"DISK1\\WIN31", L"A", 2, 5000);
    const std::vector<std::wstring> nt = files.addDriverFiles(L"DISK1\\WIN31\\NT", L"N", 2, 5000);
    const std::vector<std::wstring> win95 = files.addDriverFiles(L"DISK1\\WIN95", L"B", 2, 5000);
    // OLD.TXT exists on both sides with different contents, whereas USER.TXT is only on the
    // floppy.
    files.addFile(L"DISK1\\WIN95\\OLD.TXT", "from the CD");
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(CreateDirectoryW(L"A:\\WIN95", nullptr));
    HANDLE h = CreateFileW(L"A:\\WIN95\\USER.TXT", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    WriteFile(h, "mine", 4, nullptr, nullptr);
    CloseHandle(h);
    h = CreateFileW(L"A:\\WIN95\\OLD.TXT", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    // These 21 bytes are longer than the 11 from the CD, so a copy that didn't cut the old file to
    // length would leave a tail behind.
    WriteFile(h, "an older, longer text", 21, nullptr, nullptr);
    CloseHandle(h);

    // WIN31 is listed before WIN31\NT, so the outer folder exists when the inner one is made.
    startOnDisk(infForDisks({"DISK1,3,WIN95,WIN31,WIN31\\NT"}));
    click(FKForm->btbCopy);
    EXPECT_TRUE(boxes.empty()) << toUtf8(lastBox().text);

    const auto onDisk = a.files();
    std::vector<std::wstring> names;
    for (const auto& f : onDisk) names.push_back(f.name);
    // The two files placed by hand, to which the loops add two for each folder: eight names in
    // all.
    std::vector<std::wstring> expected = {L"WIN95\\OLD.TXT", L"WIN95\\USER.TXT"};
    for (const auto& n : win31) expected.push_back(L"WIN31\\" + n);
    for (const auto& n : nt) expected.push_back(L"WIN31\\NT\\" + n);
    for (const auto& n : win95) expected.push_back(L"WIN95\\" + n);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    for (const auto& f : onDisk) {
        // The user's file must keep its own text; the rest, OLD.TXT included, must match the CD.
        if (f.name == L"WIN95\\USER.TXT") EXPECT_EQ(f.contents, "mine");
        else EXPECT_EQ(f.contents, files.contentsOf(L"DISK1\\" + f.name)) << toUtf8(f.name);
    }
}

// The number of disks offered, not the number listed in the INF, decides which disk is the last.
TEST_F(Copy, MoreDisksThanTheTablesHoldEndAfterTheLastOneOffered)
{
    // Nine disks in the INF: after its box the wizard offers the seven the tables hold.
    std::vector<std::string> dirs;
    for (int n = 1; n <= 9; ++n) {
        addDisk(n, 1, 100);
        dirs.push_back("DISK" + std::to_string(n) + ",0");
    }
    // startOnDisk can't be used here, because it asserts that starting brings up no box.
    writeInf(infForDisks(dirs));
    startAndShow();
    ASSERT_EQ(boxes.size(), 1u) << "the unreadable-information box";
    ASSERT_EQ(FKForm->OfferedDisks(), 7);
    // Six clicks of Next lead to disk 6, so that one copy moves on to disk 7 and a second one ends
    // the set.
    for (int i = 0; i < 6; ++i) click(FKForm->btbOK);
    ASSERT_EQ(FKForm->CurDisk, 6);

    ASSERT_TRUE(a.insertBlank(1440));
    click(FKForm->btbCopy);
    EXPECT_EQ(FKForm->CurDisk, 7);
    EXPECT_EQ(shownNow(), diskScreen(false)) << "disk 7 is the last one offered";
    ASSERT_TRUE(a.insertBlank(1440));
    click(FKForm->btbCopy);
    // Still the one box from the start: neither copy added another.
    EXPECT_EQ(boxes.size(), 1u) << toUtf8(lastBox().text);
    // addDisk made one file for each disk, so the blank inserted for disk 7 holds a single file.
    EXPECT_EQ(a.files().size(), 1u);
    // Disks 8 and 9 have folders on the CD, but the wizard goes back to the drive choice without
    // asking for them.
    EXPECT_EQ(FKForm->Step, 0);
    EXPECT_EQ(FKForm->CurDisk, 1);
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveText);
}
