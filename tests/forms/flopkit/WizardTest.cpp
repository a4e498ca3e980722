// The wizard's screens and the moves between them, driven through the real
// form's buttons and checked control by control.
#include "tests/support/flopkit/FlopkitForm.h"

#include "classlib/framework/Application.h"
#include "flopkit/Selptr1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace flopkit_tests;

namespace {

// Builds a minimal INF for an unlocked English set without a printer list. infWithDisks(2) ends in
// Disks=2, DIR1=DISK1,0 and DIR2=DISK2,0.
std::string infWithDisks(int disks)
{
    std::string inf = "[Printer]\r\nName=KAVRO PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
                      "[Multi]\r\nLIST=0\r\n[EN]\r\nDisks=" +
                      std::to_string(disks) + "\r\n";
    // A count of zero or below writes no DIR key at all, which gives the tests an unusable set.
    // The keys stop at DIR9, so they keep a single digit.
    for (int i = 1; i <= disks && i <= 9; ++i) inf += "DIR" + std::to_string(i) + "=DISK" + std::to_string(i) + ",0\r\n";
    return inf;
}

std::wstring insertDiskMessage(int disk, const std::wstring& drive = L"A:")
{
    return L"KAVRO PRINTER Driver Disk Duplication. Insert the destination Disk " + std::to_wstring(disk) +
           L" into floppy drive " + drive + L" and Select Copy.";
}

// First and DriveChoice differ in the note label alone: it shows at start-up and is gone once the
// user has come back from the disks.
enum class Screen { First, DriveChoice, Disk, Error };

// Tests drive the form through its buttons and then call expectScreen, which checks the whole
// layout and not just the control that was clicked.
class Wizard : public FlopkitForm {
protected:
    // For sets that must load without a message box. A failed ASSERT leaves this helper but not
    // the calling test, which then carries on.
    void startWith(int disks)
    {
        writeInf(infWithDisks(disks));
        startAndShow();
        ASSERT_TRUE(boxes.empty()) << lastBox().text;
    }

    // Which disk icon shows the normal picture: 0 all of them.
    std::vector<std::wstring> icons() const
    {
        std::vector<std::wstring> out;
        // Empty icon slots are skipped, so the length of the result is also the number of icons
        // that exist.
        for (cl::TImage* icon : FKForm->DiskIcons)
            if (icon) out.push_back(picture(icon));
        return out;
    }
    std::vector<std::wstring> expectedIcons(int normal) const
    {
        std::vector<std::wstring> out;
        // The icons stop at seven even when DiskCount is higher. With three disks and normal 2 the
        // result is grey, normal, grey.
        for (int i = 1; i <= std::min<int>(FKForm->DiskCount, 7); ++i)
            out.push_back(normal == 0 || normal == i ? L"DISK" : L"DISK_GREY");
        return out;
    }

    // One column of the layout table: what is shown, Step, CurDisk, the
    // message line (black but in the error layout) and the disk icons.
    void expectScreen(Screen screen, int disk = 1) const
    {
        const int count = FKForm->DiskCount;
        // Collects the controls that must be visible; whatever is in the switched list below but
        // not in this set must be hidden.
        std::set<const cl::TControl*> shown;
        switch (screen) {
        case Screen::First:
            shown = {FKForm->cmbFDDrive, FKForm->lblReq, FKForm->lblNote, FKForm->btbOK, FKForm->btnHelp,
                     FKForm->btbCan};
            break;
        case Screen::DriveChoice:
            shown = {FKForm->cmbFDDrive, FKForm->lblReq, FKForm->btbOK, FKForm->btnHelp, FKForm->btbCan};
            break;
        case Screen::Disk:
            shown = {FKForm->lblDSF, FKForm->lblDFile, FKForm->btbBack, FKForm->btbCopy, FKForm->btnHelp,
                     FKForm->btbCan};
            // btbOK acts as Next, and the last disk has none after it: in a set of three it shows
            // on disks 1 and 2 but not on 3.
            if (disk < count) shown.insert(FKForm->btbOK);
            break;
        case Screen::Error:
            shown = {FKForm->lblDSF, FKForm->lblDFile, FKForm->btnErr};
            break;
        }
        // A control that the form begins to show and hide must be added here, or its wrong state
        // goes unnoticed. lblCSF and lblSFile belong to none of the four screens, so they must be
        // hidden in each.
        const cl::TControl* switched[] = {FKForm->cmbFDDrive, FKForm->lblReq,  FKForm->lblNote, FKForm->lblCSF,
                                          FKForm->lblSFile,   FKForm->lblDSF,  FKForm->lblDFile, FKForm->btbBack,
                                          FKForm->btbCopy,    FKForm->btbOK,   FKForm->btnHelp, FKForm->btbCan,
                                          FKForm->btnErr};
        for (const cl::TControl* c : switched) {
            const bool expected = shown.count(c) != 0;
            EXPECT_EQ(c->Visible(), expected) << c->Name();
            // The Visible property and the real window are checked separately, since one can
            // change without the other.
            EXPECT_EQ(windowShown(c), expected) << c->Name() << "'s window";
        }
        // These stay on screen in all four layouts.
        for (const cl::TControl* c : std::initializer_list<const cl::TControl*>{
                 FKForm->Panel1, FKForm->Image1, FKForm->Bevel1, FKForm->Bevel2, FKForm->Bevel3, FKForm->imgInf,
                 FKForm->lblMes, FKForm->lblVer})
            EXPECT_TRUE(windowShown(c)) << c->Name();

        // The error layout lies over a disk screen, so Step and CurDisk stay as they were. On the
        // two drive screens CurDisk must be 1, whatever disk was passed.
        const bool onDisks = screen == Screen::Disk || screen == Screen::Error;
        EXPECT_EQ(FKForm->Step, onDisks ? 1 : 0);
        EXPECT_EQ(FKForm->CurDisk, onDisks ? disk : 1);
        // In the error layout the message and its colour depend on the failure, so the calling
        // test checks them.
        if (screen != Screen::Error) {
            EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clBlack);
            EXPECT_EQ(text(FKForm->lblMes), onDisks ? insertDiskMessage(disk, text(FKForm->Drive))
                                                    : L"Select a destination floppy drive to copy to.");
        }
        EXPECT_EQ(icons(), expectedIcons(onDisks ? disk : 0));
    }
};

TEST_F(Wizard, ASetOfOneDisk)
{
    startWith(1);
    expectScreen(Screen::First);
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_REQ");

    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 1);  // without Next
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_FD");
    EXPECT_EQ(text(FKForm->lblDSF), L"Destination file:(A:)");
    EXPECT_EQ(text(FKForm->lblDFile), L"");
    EXPECT_EQ(text(FKForm->Drive), L"A:");
    // DriveBuf must hold the same drive as Drive, as a plain C string.
    EXPECT_STREQ(FKForm->DriveBuf.get(), "A:");

    // Back from disk 1 leads to the drive choice and not to the first screen, so the note stays
    // hidden.
    click(FKForm->btbBack);
    expectScreen(Screen::DriveChoice);
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_REQ");
    EXPECT_EQ(FKForm->cmbFDDrive->ItemIndex(), 0) << "the drive stays chosen";
    // The number word follows the disk count: one disk gives "One".
    EXPECT_EQ(text(FKForm->lblReq), L"One formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required "
                                    L"for this operation.");

    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 1);
}

// Next moves CurDisk through 1, 2 and 3, and Back returns through 2 and 1 before it leaves the
// disks for the drive choice.
TEST_F(Wizard, ASetOfThreeDisksNextNextBack)
{
    startWith(3);
    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 1);

    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 2);
    EXPECT_EQ(icons(), (std::vector<std::wstring>{L"DISK_GREY", L"DISK", L"DISK_GREY"}));
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_FD");

    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 3);  // Next hidden on the last disk

    // A click that reaches the hidden Next all the same changes nothing.
    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 3);

    click(FKForm->btbBack);
    expectScreen(Screen::Disk, 2);  // Next shown again
    click(FKForm->btbBack);
    expectScreen(Screen::Disk, 1);
    click(FKForm->btbBack);
    expectScreen(Screen::DriveChoice);
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_REQ");
}

TEST_F(Wizard, TheDriveIsTakenFromTheListAtNext)
{
    startWith(2);
    // Only the list's selection changes here; Drive and DriveBuf are checked after the click,
    // which is when they must take it over.
    FKForm->cmbFDDrive->setItemIndex(1);
    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 1);
    EXPECT_EQ(text(FKForm->lblMes), insertDiskMessage(1, L"B:"));
    EXPECT_EQ(text(FKForm->lblDSF), L"Destination file:(B:)");
    EXPECT_STREQ(FKForm->DriveBuf.get(), "B:");
    click(FKForm->btbBack);
    expectScreen(Screen::DriveChoice);
    EXPECT_EQ(FKForm->cmbFDDrive->ItemIndex(), 1);
}

TEST_F(Wizard, AnEmptyDriveChoiceIsNotRefused)
{
    // The lambdas capture nothing and reach the form through the global FKForm, so they fit a
    // plain function pointer.
    struct Case {
        const char* what;
        void (*empty)();
    };
    const Case cases[] = {
        {"no entry selected", [] { FKForm->cmbFDDrive->setItemIndex(-1); }},
        {"no removable drive", [] { FKForm->cmbFDDrive->ClearItems(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(2);
        c.empty();
        click(FKForm->btbOK);
        expectScreen(Screen::Disk, 1);
        // An empty drive still moves on to disk 1, and the texts simply have nothing in its place:
        // "()" in the label and two spaces in a row in the message.
        EXPECT_EQ(text(FKForm->lblMes), insertDiskMessage(1, L""));
        EXPECT_EQ(text(FKForm->lblDSF), L"Destination file:()");
        EXPECT_STREQ(FKForm->DriveBuf.get(), "");
        cl::Application().DestroyForms();
    }
}

TEST_F(Wizard, TheErrorLayoutIsLeftOnlyByItsOkButton)
{
    // Disk 3 is the last, where Next must stay hidden after the error; disk 1 is one where it must
    // come back.
    for (int disk : {3, 1}) {
        SCOPED_TRACE(testing::Message() << "disk " << disk << " of 3");
        startWith(3);
        // The first click leaves the drive choice, so as many clicks are needed as the number of
        // the disk wanted.
        for (int i = 0; i < disk; ++i) click(FKForm->btbOK);
        expectScreen(Screen::Disk, disk);

        // What Copy does when a floppy check fails.
        FKForm->imgHold->setPicture(FKForm->imgInf->Picture());
        // Picture and message are put aside before they are overwritten. btnErr must bring them
        // back, so copying them after the change would restore the error itself.
        FKForm->lblHold->setCaption(FKForm->lblMes->Caption());
        FKForm->imgInf->setPicture(FKForm->imgFDin->Picture());
        FKForm->lblMes->Font.setColor(cl::clRed);
        FKForm->lblMes->setCaption(FKForm->MsgNoDisk);
        FKForm->ShowErrorState(false);

        expectScreen(Screen::Error, disk);
        EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clRed);
        EXPECT_EQ(picture(FKForm->imgInf), L"STATE_FDIN");

        click(FKForm->btnErr);
        // This also checks that the insert-disk message is back and black again, not just the
        // layout.
        expectScreen(Screen::Disk, disk);  // Next shown again only before the last disk
        EXPECT_EQ(picture(FKForm->imgInf), L"STATE_FD");
        cl::Application().DestroyForms();
    }
}

TEST_F(Wizard, AfterTheLastDiskTheDriveChoiceReturns)
{
    startWith(2);
    click(FKForm->btbOK);
    click(FKForm->btbOK);
    // What the copy engine leaves before it resets the wizard.
    FKForm->lblCSF->setVisible(true);
    FKForm->lblSFile->setVisible(true);
    FKForm->btbBack->setVisible(false);
    FKForm->btbCopy->setVisible(false);
    FKForm->imgInf->setPicture(FKForm->imgCNG->Picture());
    // With two disks, 3 is one past the end, as after a finished set. ResetWizard must bring
    // CurDisk back to 1 and Step to 0, or the next run would not begin at disk 1.
    FKForm->CurDisk = 3;

    FKForm->ResetWizard();
    expectScreen(Screen::DriveChoice);
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_REQ");

    click(FKForm->btbOK);
    expectScreen(Screen::Disk, 1);
}

TEST_F(Wizard, DiskIconsNeverBeyondTheSet)
{
    startWith(3);
    FKForm->ShowDiskIcons(2);
    EXPECT_EQ(icons(), (std::vector<std::wstring>{L"DISK_GREY", L"DISK", L"DISK_GREY"}));
    // 4 matches no icon of a set of three: the icons all turn grey and no fourth one appears. 0
    // below is the special value that makes them all normal.
    FKForm->ShowDiskIcons(4);
    EXPECT_EQ(icons(), (std::vector<std::wstring>{L"DISK_GREY", L"DISK_GREY", L"DISK_GREY"}));
    FKForm->ShowDiskIcons(0);
    EXPECT_EQ(icons(), (std::vector<std::wstring>{L"DISK", L"DISK", L"DISK"}));
}

// However the set failed to load, Next must do nothing: the step, the message and the drive list
// stay, and Copy stays hidden.
TEST_F(Wizard, ASetThatCouldNotBeReadOffersNoDisk)
{
    struct Case {
        const char* what;
        std::string inf;
    };
    const Case cases[] = {
        {"no disk count", infWithDisks(0)},
        {"a negative count", infWithDisks(-3)},
        {"a DIR key missing", infWithDisks(3).replace(infWithDisks(3).find("DIR2"), 4, "DIRX")},
        {"a chosen printer's INF that fails to convert", "[Multi]\r\nLIST=1\r\nITEM1=P,BAD.INF\r\n"},
    };
    // The last case lists this file as its printer's INF; its disk count is not a number, so the
    // choice succeeds and the conversion after it fails.
    writeFile(L"BAD.INF", "[EN]\r\nDisks=x\r\n");
    // Answers the printer choice by a click on its button, so that case does not wait for a user.
    inPrinterChoice = [] { click(frmSel->Button1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeInf(c.inf);
        // startWith is not used because it insists that no box was shown, which does not hold for
        // broken sets.
        startAndShow();
        // Taken before the click, since the text need not be the usual drive prompt after a failed
        // load.
        const std::wstring message = text(FKForm->lblMes);
        click(FKForm->btbOK);
        EXPECT_EQ(FKForm->Step, 0);
        EXPECT_EQ(FKForm->CurDisk, 1);
        EXPECT_EQ(text(FKForm->lblMes), message);
        EXPECT_TRUE(FKForm->cmbFDDrive->Visible());
        EXPECT_FALSE(FKForm->btbCopy->Visible()) << "no Copy for a disk without its folder list";
        EXPECT_EQ(FKForm->OfferedDisks(), 0);
        cl::Application().DestroyForms();
        // The recorded boxes are emptied by hand so that the next case does not start with this
        // one's.
        boxes.clear();
    }
}

// DiskCount keeps the 9 from the INF, while OfferedDisks caps what the wizard walks through at 7.
TEST_F(Wizard, MoreDisksThanTheTablesOfferSeven)
{
    writeInf(infWithDisks(9));
    startAndShow();
    ASSERT_EQ(FKForm->DiskCount, 9);  // after the unreadable-information box
    EXPECT_EQ(FKForm->OfferedDisks(), 7);
    for (int disk = 1; disk <= 7; ++disk) {
        // The first click goes from the drive choice to disk 1, so click number n arrives at disk
        // n.
        click(FKForm->btbOK);
        EXPECT_EQ(FKForm->CurDisk, disk);
        EXPECT_EQ(icons()[static_cast<std::size_t>(disk - 1)], L"DISK");
    }
    EXPECT_FALSE(FKForm->btbOK->Visible()) << "disk 7 is the last one offered";
    // A click that still reaches the hidden button must not step on to disk 8.
    click(FKForm->btbOK);
    EXPECT_EQ(FKForm->CurDisk, 7);
}

TEST_F(Wizard, QuitAnsweredCancelChangesOnlyTheWindowOrderForAWhile)
{
    startWith(3);
    click(FKForm->btbOK);
    click(FKForm->btbOK);
    ASSERT_TRUE(topmost());
    // Starts as true so that the test also fails if the callback never runs.
    bool topmostDuringTheQuestion = true;
    // The question must not be asked while the form is topmost. The callback looks at the window
    // while the box is up, and the check after the click shows that the order is restored.
    whileBoxShown = [&](const ShownBox&) { topmostDuringTheQuestion = topmost(); };
    answer = IDCANCEL;

    click(FKForm->btbCan);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Terminate Driver Disk Duplicaton?");
    EXPECT_EQ(boxes[0].caption, L"Quit");
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_FALSE(topmostDuringTheQuestion);
    EXPECT_TRUE(topmost());
    EXPECT_TRUE(ContinueCopy);
    EXPECT_FALSE(cl::Application().Terminated());
    // Cancel leaves the wizard on the same disk with its layout and message untouched.
    expectScreen(Screen::Disk, 2);
}

TEST_F(Wizard, QuitAnsweredOkEndsTheProgram)
{
    startWith(2);
    click(FKForm->btbOK);
    // As during a copy.
    FKForm->lblSFile->setVisible(true);
    FKForm->lblDFile->setVisible(true);

    click(FKForm->btbCan);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(ContinueCopy);
    EXPECT_FALSE(FKForm->lblSFile->Visible());
    EXPECT_FALSE(FKForm->lblDFile->Visible());
    EXPECT_TRUE(cl::Application().Terminated());
    // Removes the first form so that the second half starts with a new one.
    cl::Application().DestroyForms();

    // Through the message loop, as the program runs.
    boxes.clear();
    startWith(2);
    // Posted and not sent: the click waits in the queue until Run() fetches it, so the quit
    // happens inside the loop.
    PostMessageW(FKForm->btbCan->Handle(), BM_CLICK, 0, 0);
    cl::Application().Run();  // returns once the window has closed
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(cl::Application().MainForm(), nullptr);
}

TEST_F(Wizard, TheFileListFollowsTheDirectoryList)
{
    namespace fs = std::filesystem;
    const fs::path disk = fs::path(cd.file(L"DISK1"));
    fs::create_directories(disk / L"SUB");
    // The names are written out of order so that the sorted list below is not just the order of
    // creation.
    for (const wchar_t* name : {L"b.drv", L"A.INF", L"hidden.sys"}) writeFile(std::wstring(L"DISK1\\") + name, "x");
    SetFileAttributesW((disk / L"hidden.sys").c_str(), FILE_ATTRIBUTE_HIDDEN);
    startWith(1);
    EXPECT_EQ(text(FKForm->flbCDROM->Directory()), cd.path()) << "the program's folder from the start";

    // Only the directory list is set; the file list must follow by itself.
    FKForm->dlbCDROM->setDirectory(cl::ShortString::fromWide(disk.wstring()));
    EXPECT_EQ(text(FKForm->flbCDROM->Directory()), disk.wstring());
    std::vector<std::wstring> files;
    for (const cl::ShortString& item : FKForm->flbCDROM->Items()) files.push_back(text(item));
    // The hidden file and the SUB folder must both be missing.
    EXPECT_EQ(files, (std::vector<std::wstring>{L"A.INF", L"b.drv"}));
    // Asks the native list box, since the Items checked above could be right while the window is
    // not.
    EXPECT_EQ(SendMessageW(FKForm->flbCDROM->Handle(), LB_GETCOUNT, 0, 0), 2) << "the list box window holds them";
    EXPECT_TRUE(windowShown(FKForm->flbCDROM));

    // Filling a hidden list leaves it hidden.
    FKForm->flbCDROM->setVisible(false);
    // SUB is empty, so a count of 0 shows that the list really was refilled while hidden and not
    // left with the two old entries.
    FKForm->flbCDROM->setDirectory(cl::ShortString::fromWide((disk / L"SUB").wstring()));
    EXPECT_FALSE(windowShown(FKForm->flbCDROM));
    EXPECT_EQ(SendMessageW(FKForm->flbCDROM->Handle(), LB_GETCOUNT, 0, 0), 0);
}

}  // namespace
