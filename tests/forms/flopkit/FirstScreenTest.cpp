// The utility's first screen: the English texts and pictures of a complete
// INF, the window against its layout, the drive list and the hidden spot.
#include "tests/forms/flopkit/StartupFixture.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/Exceptions.h"
#include "flopkit/DiskTools.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flopkit_tests;

namespace {

TEST_F(Startup, ACompleteInfGivesTheEnglishFirstScreen)
{
    // The INF has to be in place before start(), which reads it. The checks below are all about
    // the state that start-up leaves, with no button pressed.
    writeInf(CompleteInf);
    start();

    // The text after << is evaluated only when the check fails, so lastBox() is not asked for a
    // box while the list is empty.
    EXPECT_TRUE(boxes.empty()) << lastBox().text;
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveEnglish);
    EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clBlack);
    EXPECT_TRUE(FKForm->lblMes->Font.Bold());
    // The number of disks is spelled out as a word; it is the DiskCount of 3 checked further down.
    EXPECT_EQ(text(FKForm->lblReq), L"Three" + DisksNeededEnglish);
    EXPECT_EQ(FKForm->lblReq->Font.Color(), cl::clRed);
    EXPECT_EQ(text(FKForm->lblNote), IntroEnglish);
    EXPECT_EQ(FKForm->lblNote->Font.Color(), cl::clNavy);
    EXPECT_EQ(picture(FKForm->imgInf), L"STATE_REQ");
    EXPECT_EQ(text(FKForm->btbBack), L"< Back");
    EXPECT_EQ(text(FKForm->btbOK), L"Next >");
    EXPECT_EQ(text(FKForm->btbCopy), L"Copy");
    EXPECT_EQ(text(FKForm->btbCan), L"Quit");
    EXPECT_EQ(text(FKForm->btnHelp), L"Help");
    EXPECT_EQ(text(FKForm->btnErr), L"OK");
    EXPECT_EQ(text(FKForm->lblCSF), L"Source file:");
    EXPECT_EQ(text(FKForm->lblDSF), L"Destination file:");
    EXPECT_EQ(text(FKForm->lblVer), L"Version 1.30");
    EXPECT_EQ(FKForm->lblVer->Font.Color(), cl::clBlack) << "every key is there";
    EXPECT_NE(FKForm->Panel1->Color(), cl::clBlack);
    EXPECT_TRUE(topmost());

    // Screens count from 0 and disks from 1, so the first screen already points at the first disk.
    EXPECT_EQ(FKForm->Step, 0);
    EXPECT_EQ(FKForm->CurDisk, 1);
    EXPECT_TRUE(ContinueCopy);
    EXPECT_TRUE(FKForm->InfChosen);
    EXPECT_EQ(FKForm->ListCount, 0);
    EXPECT_EQ(FKForm->LangIndex, 6);
    EXPECT_FALSE(FKForm->JapaneseMode);
    EXPECT_TRUE(FKForm->FDSizeFree);
    EXPECT_TRUE(FKForm->Is144Machine);
    EXPECT_EQ(text(FKForm->PrinterName), L"KAVRO PRINTER");
    // The stored folder ends in a backslash, which cd.path() does not have, so a file name can be
    // added to it directly.
    EXPECT_EQ(text(FKForm->ProgramDir), cd.path() + L"\\");
    EXPECT_EQ(text(FKForm->MultiInfPath), cd.file(L"FLOPKIT.INF"));
    // No drive letter is stored yet, even though the drive list already has its first entry
    // selected.
    EXPECT_EQ(FKForm->DriveBuf[0], '\0');

    // Fatal, since the arrays below are read by disk number. DirName and SubDirCount are indexed
    // from 1, the folders within a disk from 0: SubDirName[1][0] is the first folder of disk 1.
    ASSERT_EQ(FKForm->DiskCount, 3);
    EXPECT_EQ(text(FKForm->DirName[1]), L"DISK1");
    EXPECT_EQ(FKForm->SubDirCount[1], 2);
    EXPECT_EQ(text(FKForm->SubDirName[1][0]), L"WIN31");
    EXPECT_EQ(text(FKForm->SubDirName[1][1]), L"WIN95");
    EXPECT_EQ(text(FKForm->DirName[2]), L"DISK2");
    EXPECT_EQ(FKForm->SubDirCount[2], 0);
    EXPECT_EQ(text(FKForm->DirName[3]), L"DISK3");
    EXPECT_EQ(FKForm->SubDirCount[3], 1);
    EXPECT_EQ(text(FKForm->SubDirName[3][0]), L"FONTS");
    EXPECT_EQ(text(FKForm->SubDirName[3][1]), L"") << "beyond the count: not read";

    // One normal icon per disk, left to right, above the intro text.
    EXPECT_EQ(iconPictures(), (std::vector<std::wstring>{L"DISK", L"DISK", L"DISK"}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Unlike DirName, the icons are indexed from 0, so icon 0 belongs to disk 1.
        const cl::TImage* icon = FKForm->DiskIcons[i];
        EXPECT_EQ(icon->Parent(), FKForm->Panel1);
        // The icons start at 120, 142 and 164. Their boxes are 25 wide and overlap by 3 pixels,
        // but the pictures in them are only 15 wide, which leaves 7 pixels between one and the
        // next.
        EXPECT_EQ(icon->Left(), 120 + 22 * i);
        EXPECT_EQ(icon->Top(), 48);
        EXPECT_EQ(icon->Width(), 25);
        EXPECT_EQ(icon->Height(), 25);
        EXPECT_EQ(icon->Picture().Width(), 15);
        EXPECT_EQ(icon->Picture().Height(), 15);
        EXPECT_TRUE(icon->Visible());
        EXPECT_TRUE(icon->Enabled());
    }
}

TEST_F(Startup, TheWindowAndItsDesignMatchTheLayout)
{
    writeInf(CompleteInf);
    start();
    EXPECT_EQ(FKForm->ClientWidth(), 527);
    EXPECT_EQ(FKForm->ClientHeight(), 219);
    EXPECT_EQ(FKForm->BorderStyle(), cl::bsNone);
    EXPECT_EQ(text(FKForm), L"KAVRO Driver Disk Creation Utility");
    // The panel is as large as the client area, so the window shows nothing of its own behind it.
    EXPECT_EQ(FKForm->Panel1->Width(), 527);
    EXPECT_EQ(FKForm->Panel1->Height(), 219);
    // The picture stores and working lists lie below the client area.
    for (const cl::TControl* hidden :
         std::initializer_list<const cl::TControl*>{FKForm->imgFDOver, FKForm->imgFDWriteP, FKForm->imgFD,
                                                    FKForm->imgCD, FKForm->imgCNG, FKForm->imgFDin,
                                                    FKForm->imgREQ, FKForm->imgHold, FKForm->lblHold,
                                                    FKForm->imgSFD, FKForm->imgSFDg, FKForm->dlbCDROM,
                                                    FKForm->flbCDROM})
        EXPECT_GE(hidden->Top(), 224) << hidden->Name();
    // A store is checked by the name of its picture and by the picture's own size, not the
    // control's. imgInf is not among the hidden controls above; on this screen it has the same
    // picture as the store imgREQ.
    struct Store {
        const cl::TImage* image;
        const wchar_t* picture;
        int width, height;
    };
    for (const Store& s : {Store{FKForm->imgFDOver, L"STATE_FDOVER", 80, 100},
                           Store{FKForm->imgFDWriteP, L"STATE_FDWRITEP", 80, 100},
                           Store{FKForm->imgFD, L"STATE_FD", 80, 100}, Store{FKForm->imgCD, L"STATE_CD", 80, 100},
                           Store{FKForm->imgCNG, L"STATE_CNG", 80, 100},
                           Store{FKForm->imgFDin, L"STATE_FDIN", 80, 100},
                           Store{FKForm->imgREQ, L"STATE_REQ", 80, 100}, Store{FKForm->imgInf, L"STATE_REQ", 80, 100},
                           Store{FKForm->imgSFD, L"DISK", 15, 15}, Store{FKForm->imgSFDg, L"DISK_GREY", 15, 15},
                           Store{FKForm->Image1, L"LOGO", 85, 24}}) {
        SCOPED_TRACE(s.image->Name());
        EXPECT_EQ(picture(s.image), s.picture);
        EXPECT_EQ(s.image->Picture().Width(), s.width);
        EXPECT_EQ(s.image->Picture().Height(), s.height);
    }
    // Nothing has been put aside in imgHold at this point. imgDebug has no picture either, which
    // is what keeps the double-click spot unseen.
    EXPECT_TRUE(FKForm->imgHold->Picture().Empty());
    EXPECT_TRUE(FKForm->imgDebug->Picture().Empty());
    // Texts keep their own fonts; the version label is small.
    EXPECT_EQ(text(FKForm->lblMes->Font.Name()), L"Arial");
    EXPECT_EQ(FKForm->lblMes->Font.Height(), 13);
    EXPECT_EQ(FKForm->lblSFile->Font.Height(), 12);
    EXPECT_EQ(FKForm->lblVer->Font.Height(), 10);
    EXPECT_EQ(FKForm->btbOK->Font.Height(), 12);
    EXPECT_EQ(FKForm->btnErr->Font.Height(), 13);
    // The Tab key passes over the drive list, while the Next button has a fixed place in the
    // order.
    EXPECT_FALSE(FKForm->cmbFDDrive->TabStop());
    EXPECT_EQ(FKForm->btbOK->TabOrder(), 1);
}

TEST_F(Startup, TheDriveListHoldsTheRemovableDrives)
{
    // The test environment's A: and B: are floppy drives; C: and Z: are not.
    writeInf(CompleteInf);
    start();
    // Fatal, because the two items are read by index next. A fixed disk or CD drive in the list
    // would raise the count.
    ASSERT_EQ(FKForm->cmbFDDrive->ItemCount(), 2);
    EXPECT_EQ(text(FKForm->cmbFDDrive->Item(0)), L"A:");
    EXPECT_EQ(text(FKForm->cmbFDDrive->Item(1)), L"B:");
    // The first drive is selected from the start, so the list is never without a choice here.
    EXPECT_EQ(FKForm->cmbFDDrive->ItemIndex(), 0);
}

TEST_F(Startup, TheHiddenSpotGivesTheWindowACaptionBarOnce)
{
    writeInf(CompleteInf);
    // The window is really shown here, because the test compares its frame on the screen and sends
    // mouse messages to its controls.
    startAndShow();
    const HWND before = FKForm->Handle();
    // The outer frame before the change, for comparison with the one after it.
    RECT frameBefore{};
    GetWindowRect(before, &frameBefore);

    // A click on the logo does nothing.
    SendMessageW(FKForm->Image1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // A click needs both the press and the release. The release carries no button flag, since by
    // then the button is up.
    SendMessageW(FKForm->Image1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(FKForm->Handle(), before);
    EXPECT_EQ(FKForm->BorderStyle(), cl::bsNone);

    // SendMessage returns only when the handler is done, so the new state can be read at once
    // without running a message loop.
    SendMessageW(FKForm->imgDebug->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    // Asked for again, because a changed border style can mean a newly made window and the earlier
    // handle may no longer be valid.
    const HWND after = FKForm->Handle();
    EXPECT_EQ(FKForm->BorderStyle(), cl::bsDialog);
    EXPECT_TRUE(GetWindowLongW(after, GWL_STYLE) & WS_CAPTION);
    wchar_t caption[64] = {};
    GetWindowTextW(after, caption, 64);
    EXPECT_STREQ(caption, L"KAVRO Driver Disk Creation Utility");
    // With the caption bar the window also stops staying above all others.
    EXPECT_FALSE(GetWindowLongW(after, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT frameAfter{};
    GetWindowRect(after, &frameAfter);
    // Position and outer size stay the same, so the caption bar takes its height from the client
    // area and the window does not grow.
    EXPECT_EQ(frameAfter.left, frameBefore.left);
    EXPECT_EQ(frameAfter.top, frameBefore.top);
    EXPECT_EQ(frameAfter.right - frameAfter.left, frameBefore.right - frameBefore.left);
    EXPECT_EQ(frameAfter.bottom - frameAfter.top, frameBefore.bottom - frameBefore.top);
    // The panel, and with it the controls it holds, must belong to the window that is now in use
    // and not to an earlier one.
    EXPECT_EQ(GetParent(FKForm->Panel1->Handle()), after);

    SendMessageW(FKForm->imgDebug->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    // An unchanged handle shows that the second double click did not even make the window again.
    EXPECT_EQ(FKForm->Handle(), after) << "a further double click changes nothing";
}

}  // namespace
