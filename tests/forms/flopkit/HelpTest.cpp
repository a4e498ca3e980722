// The help dialog: its paragraphs or, in Japanese mode, its picture, the
// trademark line, and the wizard's Help button that shows it.
#include "tests/support/flopkit/FlopkitForm.h"

#include "classlib/framework/Application.h"
#include "flopkit/Help.h"
#include "flopkit/Selptr1.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flopkit_tests;

namespace {

// Japanese mode shows this English line too. It lives as long as the program, so the table that
// keeps a pointer into it can rely on it.
const std::wstring TrademarkEnglish =
    L"Windows is a registered trademark of Microsoft Corporation in the U.S. and/or other countries.";

// Reads the lines kept by the memo object and not the text of a window, so it also works before
// the dialog has one.
std::vector<std::wstring> memoLines()
{
    std::vector<std::wstring> out;
    for (const cl::ShortString& line : frmHelp->memHelp->Lines()) out.push_back(text(line));
    return out;
}

// What a window shows as its text.
std::wstring windowText(HWND window)
{
    // Longer text is cut at 1023 characters plus the closing zero. The checks made through this
    // function compare a beginning or a short line.
    wchar_t buffer[1024] = {};
    GetWindowTextW(window, buffer, 1024);
    return buffer;
}

// Adds nothing to the fixture; it only groups these tests under a name of their own.
class Help : public FlopkitForm {};

TEST_F(Help, ShownClosedAndShownAgainWithTheSameContent)
{
    writeInf(CompleteInf);
    startAndShow();
    const std::vector<std::wstring> english = {
        L"After copying the printer software to your disks, insert Disk 1 (containing Setup.exe) into your "
        L"diskette drive.",
        L"To install the printer software for Windows® 3.1, select Run from Program Manager's File menu and type "
        L"A:Setup.exe. For Windows® 95, click Start, Run, and then type A:Setup.exe.",
        L"Follow the on-screen instructions to complete the installation.",
    };

    struct Seen {
        std::vector<std::wstring> lines;
        std::wstring trademark;
        bool memoShown = false, pictureShown = true, wizardTopmost = true, helpTopmost = false, wizardEnabled = true;
    };
    std::vector<Seen> seen;
    // The dialog is modal, so click(btnHelp) does not return while it is open. Whatever holds only
    // during that time must be recorded in this function, which runs inside it.
    inHelp = [&] {
        seen.push_back({memoLines(), text(frmHelp->lblTrade), windowShown(frmHelp->memHelp),
                        windowShown(frmHelp->imgHelp), topmost(), topmostWindow(frmHelp),
                        IsWindowEnabled(FKForm->Handle()) != FALSE});
        // Comes last, after the state is recorded. Without this click the dialog would stay open
        // and the test would hang.
        click(frmHelp->btnOK);
    };
    // The second round shows that closing leaves the dialog in a state from which it can be opened
    // again.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        click(FKForm->btnHelp);
        // Fatal, because the next line takes the last entry of seen. The count rises by one with
        // each showing.
        ASSERT_EQ(helpsShown, time);
        const Seen& s = seen.back();
        EXPECT_EQ(s.lines, english);
        EXPECT_EQ(s.trademark, TrademarkEnglish);
        EXPECT_TRUE(s.memoShown);
        EXPECT_FALSE(s.pictureShown);
        // The wizard gives up its place above all windows while the help is open; otherwise it
        // could cover the dialog that blocks it.
        EXPECT_FALSE(s.wizardTopmost);
        EXPECT_TRUE(s.helpTopmost);
        EXPECT_FALSE(s.wizardEnabled) << "the wizard takes no input below the help";
        // Closed: the wizard on top again and usable.
        EXPECT_FALSE(IsWindowVisible(frmHelp->Handle()));
        EXPECT_TRUE(topmost());
        EXPECT_TRUE(IsWindowEnabled(FKForm->Handle()));
    }
    // The paragraphs are added when the form is created. Were they added at each showing, two
    // rounds would have left more than three.
    EXPECT_EQ(memoLines().size(), 3u) << "showing adds nothing";

    // Also on a disk screen, which stays as it was.
    click(FKForm->btbOK);
    // Taken on the disk screen before the help opens, to show afterwards that neither the step nor
    // the message has changed.
    const std::wstring message = text(FKForm->lblMes);
    click(FKForm->btnHelp);
    EXPECT_EQ(helpsShown, 3);
    EXPECT_EQ(FKForm->Step, 1);
    EXPECT_EQ(text(FKForm->lblMes), message);
}

TEST_F(Help, EachLanguageGivesItsParagraphs)
{
    // The first member is the language code handed to the test's language setting. Only beginnings
    // are compared here, as rfind(text, 0) returns 0 exactly when the line starts with that text.
    struct Case {
        const wchar_t* windows;
        const wchar_t* first;  // how the first paragraph begins
        bool third;            // the row has a third paragraph
        const wchar_t* trademark;
    };
    const Case cases[] = {
        {L"FRA", L"Après avoir copié", true, L"Windows est une marque déposée"},
        {L"DEU", L"Nachdem Sie", true, L"Windows ist eine eingetragene Marke"},
        {L"ITA", L"Dopo aver copiato", false, L"Windows è un marchio registrato"},
        {L"ESP", L"Después de copiar", false, L"Windows es una marca registrada"},
        {L"PTG", L"Depois de copiar", false, L"Windows é uma marca registada"},
    };
    writeInf(CompleteInf);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.windows));
        // The language has to be set before start(), because the help texts are chosen while the
        // forms are created.
        language.set(c.windows);
        start();
        const std::vector<std::wstring> lines = memoLines();
        // Fatal, since three lines are indexed below. A language with two paragraphs still gives
        // three lines, the last one empty.
        ASSERT_EQ(lines.size(), 3u) << "three lines, the missing paragraph an empty one";
        EXPECT_EQ(lines[0].rfind(c.first, 0), 0u) << testing_support::toUtf8(lines[0]);
        EXPECT_FALSE(lines[1].empty());
        EXPECT_EQ(lines[2].empty(), !c.third);
        EXPECT_EQ(text(frmHelp->lblTrade).rfind(c.trademark, 0), 0u);
        EXPECT_TRUE(frmHelp->memHelp->Visible());
        EXPECT_FALSE(frmHelp->imgHelp->Visible());
        // The forms go so that the next start() builds new ones in the next language. frmHelp must
        // not be used between here and that start.
        cl::Application().DestroyForms();
    }

    // The Italian paragraphs whole, joined from their pieces.
    language.set(L"ITA");
    start();
    // Compared in full, because a blank lost or doubled where two pieces meet would not show in a
    // check of the beginning.
    EXPECT_EQ(memoLines(),
              (std::vector<std::wstring>{
                  L"Dopo aver copiato il software per la stampante sul vostro disco, inserite nel drive il disco che "
                  L"contiene il file SETUP.EXE ed eseguitelo con l'opzione Esegui del menu del Program Manager di "
                  L"Windows® 3.1 o con il menu Start di Windows® 95.",
                  L"Seguite quindi le istruzioni che appaiono sullo schermo.", L""}));
    EXPECT_EQ(text(frmHelp->lblTrade), L"Windows è un marchio registrato da Microsoft Corporation negli Stati Uniti "
                                       L"d'America e nelle altre nazioni.");
}

TEST_F(Help, JapaneseModeShowsThePictureInPlaceOfTheParagraphs)
{
    // The 9 characters of "JPLock=NO" give way to "JPLock=yes". If the text were not in
    // CompleteInf, find would return npos and replace would throw, so the test cannot run on an
    // unchanged INF by mistake. The added section gives Japanese mode one disk, with no folders
    // below it.
    writeInf(std::string(CompleteInf).replace(std::string(CompleteInf).find("JPLock=NO"), 9, "JPLock=yes") +
             "[JP]\r\nDisks=1\r\nDIR1=JP1,0\r\n");
    startAndShow();
    ASSERT_TRUE(FKForm->JapaneseMode);
    // Both start as the opposite of the expected result, so a help that never opens cannot pass.
    bool pictureShown = false, memoShown = true;
    inHelp = [&] {
        pictureShown = windowShown(frmHelp->imgHelp);
        memoShown = windowShown(frmHelp->memHelp);
        click(frmHelp->btnOK);
    };
    click(FKForm->btnHelp);
    ASSERT_EQ(helpsShown, 1);
    EXPECT_TRUE(pictureShown);
    EXPECT_FALSE(memoShown);
    EXPECT_EQ(text(frmHelp->lblTrade), TrademarkEnglish);
    EXPECT_EQ(memoLines(), (std::vector<std::wstring>{L"", L"", L""})) << "added all the same, hidden";
}

TEST_F(Help, TheContentIsThatOfTheWizardsCreation)
{
    // An empty list of lines means that only the third paragraph is compared, with the English
    // one. In both cases the picture stays hidden.
    struct Case {
        const char* what;
        std::string inf;
        std::vector<std::wstring> lines;
        const wchar_t* trademark;
        bool picture;
    };
    const Case cases[] = {
        // Start-up stopped at a bad number, before the texts were set.
        {"texts never set", std::string(CompleteInf).replace(std::string(CompleteInf).find("Disks=3"), 7, "Disks=x"),
         {L"", L"", L""}, L"", false},
        // A Japanese lock in the chosen printer's INF comes after the help was made.
        {"Japanese lock after the printer choice",
         "[Printer]\r\nName=P\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n[Multi]\r\nLIST=1\r\n"
         "ITEM1=P,JP.INF\r\n",
         {}, TrademarkEnglish.c_str(), false},
    };
    // The file the second case's ITEM1 points to. Its Japanese lock is read only after the choice,
    // when the help already has its English paragraphs, and the help keeps them.
    writeFile(L"JP.INF", "[Printer]\r\nName=J\r\n[Mode]\r\nENLock=NO\r\nJPLock=yes\r\nFDSize=FREE\r\n"
                         "[JP]\r\nDisks=1\r\nDIR1=J1,0\r\n");
    // Accepts the printer choice as soon as it opens. Only the second case has a printer list; the
    // first never gets there.
    inPrinterChoice = [] { click(frmSel->Button1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Message boxes from the case before would otherwise still be in the list.
        boxes.clear();
        writeInf(c.inf);
        startAndShow();
        click(FKForm->btnHelp);
        EXPECT_EQ(helpsShown, 1);
        if (!c.lines.empty()) EXPECT_EQ(memoLines(), c.lines);
        else EXPECT_EQ(memoLines().at(2), L"Follow the on-screen instructions to complete the installation.");
        EXPECT_EQ(text(frmHelp->lblTrade), c.trademark);
        EXPECT_EQ(frmHelp->imgHelp->Visible(), c.picture);
        // The paragraphs and the picture share one place in the dialog, so exactly one of them may
        // be visible.
        EXPECT_NE(frmHelp->memHelp->Visible(), c.picture);
        cl::Application().DestroyForms();
        // Back to 0, because every case expects exactly one showing.
        helpsShown = 0;
    }
}

TEST_F(Help, TheDialogsAreMadeAtStartAndGetTheirWindowsWhenFirstShown)
{
    writeInf(CompleteInf);
    // The wizard is on the screen, but nobody has asked for help or a printer, so any window of
    // the two dialogs would have been made too early.
    startAndShow();
    // Both create handlers ran at start; neither dialog has a window yet.
    EXPECT_EQ(memoLines().size(), 3u);
    EXPECT_EQ(text(frmHelp->lblTrade), TrademarkEnglish);
    // The printer choice has its button text too, though with this INF it is never opened.
    EXPECT_EQ(text(frmSel->Button2), L"Quit");
    EXPECT_FALSE(frmHelp->handleAllocated());
    EXPECT_FALSE(frmHelp->memHelp->handleAllocated());
    EXPECT_FALSE(frmSel->handleAllocated()) << "no printer list: the choice is never shown";

    // These take the text from the windows themselves. The lines and the trademark were set while
    // no window existed, so they have to be passed on when one is made.
    std::wstring memoShown, tradeShown;
    inHelp = [&] {
        memoShown = windowText(frmHelp->memHelp->Handle());
        tradeShown = windowText(frmHelp->lblTrade->Handle());
        click(frmHelp->btnOK);
    };
    click(FKForm->btnHelp);
    ASSERT_EQ(helpsShown, 1);
    EXPECT_EQ(memoShown.rfind(L"After copying the printer software", 0), 0u) << testing_support::toUtf8(memoShown);
    EXPECT_EQ(tradeShown, TrademarkEnglish);
}

TEST_F(Help, TheDialogMatchesItsLayout)
{
    writeInf(CompleteInf);
    start();
    expectBorderlessDialog(frmHelp, 488, 205, L"HELP");
    const cl::TControl* panel = frmHelp->Panel1;
    // The numbers are left, top, width and height within the parent. The memo spans 42 to 155 from
    // the top and the picture 46 to 152, so they lie over each other. Memo and OK button end at
    // the same right edge: 16 + 457 and 401 + 72 are both 473.
    for (const Place& p : {Place{panel, frmHelp, 0, 0, 488, 205}, Place{frmHelp->Image1, panel, 12, 10, 85, 24},
                           Place{frmHelp->Image2, panel, 440, 8, 32, 32},
                           Place{frmHelp->memHelp, panel, 16, 42, 457, 113},
                           Place{frmHelp->imgHelp, panel, 13, 46, 463, 106},
                           Place{frmHelp->lblTrade, panel, 16, 160, 369, 33},
                           Place{frmHelp->btnOK, panel, 401, 167, 72, 24}})
        expectPlace(p);
    EXPECT_FALSE(frmHelp->lblTrade->AutoSize()) << "a long trademark line wraps inside its box";
    for (const Look& l : {Look{frmHelp->memHelp, 13, false, cl::clNavy}, Look{frmHelp->lblTrade, 12, false, cl::clBlack},
                          Look{frmHelp->btnOK, 13, false, cl::clBlack}})
        expectLook(l);
    EXPECT_EQ(frmHelp->memHelp->Color(), cl::clBtnFace);
    // A disabled memo cannot be edited or selected, which leaves the OK button as the place for
    // the focus.
    EXPECT_FALSE(frmHelp->memHelp->Enabled()) << "takes no input and no focus";
    EXPECT_EQ(GetWindowLongW(frmHelp->memHelp->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0) << "no border";
    // Without scroll bars, text that does not fit in the memo's 113 pixels could not be reached.
    EXPECT_EQ(GetWindowLongW(frmHelp->memHelp->Handle(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    EXPECT_EQ(text(frmHelp->btnOK), L"OK");
    EXPECT_EQ(text(frmHelp->Panel1), L"");
    EXPECT_TRUE(frmHelp->memHelp->Visible());
    EXPECT_FALSE(frmHelp->imgHelp->Visible());

    expectPicture({frmHelp->Image1, L"LOGO", 85, 24});
    expectPicture({frmHelp->Image2, L"FLOPPY", 32, 32});
    expectPicture({frmHelp->imgHelp, L"HELP_JA", 463, 106});

    // Only OK takes the focus: it has it once the dialog is up.
    HWND focus = nullptr;
    // The focus can be asked for only while the dialog is up, so it is recorded here before OK
    // closes it.
    inHelp = [&] {
        focus = GetFocus();
        click(frmHelp->btnOK);
    };
    // Opened directly and not through the wizard's Help button, so the focus found is the dialog's
    // own doing. The call returns once the function above has clicked OK.
    frmHelp->ShowModal();
    EXPECT_EQ(focus, frmHelp->btnOK->Handle());
}

}  // namespace
