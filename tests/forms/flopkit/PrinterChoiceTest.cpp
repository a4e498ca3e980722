// The printer choice: the dialog filled from FLOPKIT.INF's printer list, and
// the wizard's show handler that offers it and reads the chosen printer's
// INF, driven through the real forms as a user would.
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

const std::wstring UnreadableInfText =
    L"Can not read information file. CD-ROM may be crash. Please Quit and rewrite INF file.";

// A printer-list FLOPKIT.INF: every key it is read for, LIST, the ITEM lines
// as given, and one disk of its own for entries that name this file.
std::string listInf(const std::string& list, const std::vector<std::string>& items,
                    const std::string& mode = "ENLock=NO\r\nJPLock=NO\r\n")
{
    // LIST is taken as text so that a test can write a negative count, one larger than the number
    // of items, or no number at all. The mode text must end in a line break, because FDSize
    // follows it directly.
    std::string inf = "[Printer]\r\nName=LIST PRINTER\r\n[Mode]\r\n" + mode + "FDSize=FREE\r\n[Multi]\r\nLIST=" + list +
                      "\r\n";
    // Keys count from 1, so items[0] becomes ITEM1 and no ITEM0 is ever written. Nothing ties the
    // number of lines to LIST, which lets a test make the two disagree.
    for (std::size_t i = 0; i < items.size(); ++i) inf += "ITEM" + std::to_string(i + 1) + "=" + items[i] + "\r\n";
    // The single disk here makes a fallback to this file visible: an entry that leads back to
    // FLOPKIT.INF gives a disk count of 1, while ALPHA.INF gives 2 and BETA.INF gives 3.
    return inf + "[EN]\r\nDisks=1\r\nDIR1=LISTDISK,0\r\n";
}

// A printer's own INF with every key, its disks in section EN or another.
std::string printerInf(const std::string& name, int disks, const std::string& mode = "ENLock=NO\r\nJPLock=NO\r\n",
                       const std::string& section = "EN")
{
    // There is no [Multi] section, since this file stands for a single printer and not for a list.
    // As in listInf, the mode text has to bring its own line breaks.
    std::string inf = "[Printer]\r\nName=" + name + "\r\n[Mode]\r\n" + mode + "FDSize=FREE\r\n[" + section +
                      "]\r\nDisks=" + std::to_string(disks) + "\r\n";
    // The directory names carry the printer's name, so a check can tell which file a disk came
    // from: ALPHA with 2 disks gives DIR1=ALPHA1,0 and DIR2=ALPHA2,0.
    for (int i = 1; i <= disks; ++i) inf += "DIR" + std::to_string(i) + "=" + name + std::to_string(i) + ",0\r\n";
    return inf;
}

// Reads the names back from the live combo box in list order, so the forms must exist when it is
// called. An empty list gives an empty vector.
std::vector<std::wstring> entries()
{
    std::vector<std::wstring> out;
    for (int i = 0; i < frmSel->cmbSelPrn->ItemCount(); ++i) out.push_back(text(frmSel->cmbSelPrn->Item(i)));
    return out;
}

// The user moves down the list with the arrow key, entry by entry.
void chooseEntry(int index)
{
    // The steps count from the current selection, so the index is right only while the first entry
    // is selected, as it is after filling. Index 0 sends nothing. SendMessageW returns after the
    // key has been handled, so callers can check the selection straight away.
    for (int i = 0; i < index; ++i) SendMessageW(frmSel->cmbSelPrn->Handle(), WM_KEYDOWN, VK_DOWN, 0);
}

// The disk counts of the two printer files differ on purpose, 2 for ALPHA and 3 for BETA, so
// DiskCount alone shows which one was read. Tests that need other contents write over these files
// before the forms are started.
class PrinterChoice : public FlopkitForm {
protected:
    void SetUp() override
    {
        FlopkitForm::SetUp();
        writeFile(L"ALPHA.INF", printerInf("ALPHA", 2));
        writeFile(L"BETA.INF", printerInf("BETA", 3));
    }
};

TEST_F(PrinterChoice, OneEntryIsListedSelectedAndChosenWithOk)
{
    writeInf(listInf("1", {"KAVRO Alpha,ALPHA.INF"}));
    start();

    // Filled at creation, before anything is shown.
    EXPECT_TRUE(boxes.empty()) << lastBox().text;
    EXPECT_EQ(frmSel->ItemCount, 1);
    EXPECT_EQ(text(frmSel->InfPath), cd.file(L"FLOPKIT.INF"));
    EXPECT_EQ(entries(), (std::vector<std::wstring>{L"KAVRO Alpha"}));
    EXPECT_EQ(frmSel->cmbSelPrn->ItemIndex(), 0);
    EXPECT_EQ(text(frmSel->lblSelPrn), L"KAVRO Alpha");
    EXPECT_EQ(text(frmSel->Label1), L"Driver Disk Creation Utility");
    EXPECT_EQ(text(frmSel->Button2), L"Quit");
    // The list file has a disk of its own, but with a list to offer no disks are counted until an
    // entry has been chosen.
    EXPECT_EQ(FKForm->DiskCount, 0);

    // Each flag starts at the opposite of what is expected below, so the test fails if the
    // callback never runs.
    bool wizardVisible = true, wizardTopmost = true, dialogTopmost = false;
    POINT dialogCentre{};
    // These states can be sampled only in here: the click at the end closes the dialog, and the
    // wizard then goes on to show itself.
    inPrinterChoice = [&] {
        wizardVisible = IsWindowVisible(FKForm->Handle()) != FALSE;
        wizardTopmost = topmost();
        dialogTopmost = topmostWindow(frmSel);
        RECT r{};
        GetWindowRect(frmSel->Handle(), &r);
        dialogCentre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        click(frmSel->Button1);
    };
    FKForm->Show();

    EXPECT_EQ(printerChoicesShown, 1);
    EXPECT_FALSE(wizardVisible) << "the choice comes before the wizard";
    EXPECT_FALSE(wizardTopmost);
    EXPECT_TRUE(dialogTopmost);
    // One pixel of tolerance covers the halving of odd sizes: a 413 wide dialog from 305 to 718 on
    // a 1024 wide screen has its centre at 1023 / 2 = 511, against 512 for the screen.
    EXPECT_NEAR(dialogCentre.x, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(dialogCentre.y, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    // Then the wizard, topmost again, for the chosen printer's disks.
    EXPECT_TRUE(boxes.empty()) << lastBox().text;
    EXPECT_TRUE(IsWindowVisible(FKForm->Handle()));
    EXPECT_FALSE(IsWindowVisible(frmSel->Handle()));
    EXPECT_TRUE(topmost());
    EXPECT_FALSE(topmostWindow(frmSel)) << "the dialog drops its place on top as it closes";
    EXPECT_TRUE(FKForm->PrinterChosen);
    EXPECT_EQ(text(FKForm->SelectedInf), L"ALPHA.INF");
    EXPECT_EQ(text(FKForm->InfName), L"ALPHA.INF");
    EXPECT_TRUE(FKForm->InfChosen);
    EXPECT_EQ(text(FKForm->PrinterName), L"ALPHA");
    // The list's own count and path stay as they were read from FLOPKIT.INF, although InfName now
    // names the chosen file.
    EXPECT_EQ(FKForm->ListCount, 1);
    EXPECT_EQ(text(FKForm->MultiInfPath), cd.file(L"FLOPKIT.INF"));
    ASSERT_EQ(FKForm->DiskCount, 2);
    EXPECT_EQ(text(FKForm->DirName[1]), L"ALPHA1");
    EXPECT_EQ(text(FKForm->DirName[2]), L"ALPHA2");
    // DiskIcons counts from 0 while DirName counts from 1: two disks fill icons 0 and 1, so index
    // 2 is the first that must stay null.
    EXPECT_NE(FKForm->DiskIcons[1], nullptr);
    EXPECT_EQ(FKForm->DiskIcons[2], nullptr);
    EXPECT_EQ(text(FKForm->lblReq),
              L"Two formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation.");
    EXPECT_EQ(text(FKForm->lblNote),
              L"If you want to install the printer driver from floppy disks, please use this utility.");
    EXPECT_EQ(FKForm->lblVer->Font.Color(), cl::clBlack) << "both INF files hold every key read";

    click(FKForm->btbOK);
    EXPECT_EQ(text(FKForm->lblMes),
              L"ALPHA Driver Disk Duplication. Insert the destination Disk 1 into floppy drive A: and Select Copy.");
}

TEST_F(PrinterChoice, NoDialogWithoutAListOrWithTheInfNamed)
{
    struct Case {
        const char* what;
        std::string inf;
        const wchar_t* arguments;
        int disks;
    };
    // Both cases end at 3 disks by different ways: the first from the one file itself, the second
    // from BETA.INF, which the command line names although FLOPKIT.INF offers a list of two.
    const Case cases[] = {
        {"LIST 0", CompleteInf, L"", 3},
        {"INF on the command line", listInf("2", {"KAVRO Alpha,ALPHA.INF", "KAVRO Beta,BETA.INF"}), L"/EN BETA.INF", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeInf(c.inf);
        startAndShow(c.arguments);
        // The counter is not reset between the cases, so a dialog in either of them would fail the
        // check.
        EXPECT_EQ(printerChoicesShown, 0);
        EXPECT_TRUE(IsWindowVisible(FKForm->Handle()));
        EXPECT_TRUE(topmost());
        EXPECT_EQ(FKForm->DiskCount, c.disks);
        EXPECT_EQ(frmSel->cmbSelPrn->ItemCount(), 0) << "no list was read";
        EXPECT_FALSE(FKForm->PrinterChosen);
        cl::Application().DestroyForms();
    }
}

TEST_F(PrinterChoice, TheListShowsTheEntriesAsTheFileHoldsThem)
{
    // The expected values follow one entry through the whole path: its name in the list, the file
    // name in its second field, and the disk count read from that file.
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::string> items;
        std::vector<std::wstring> entries;
        int choose;                // entry the user moves to
        const wchar_t* chosenInf;  // field 1 of the entry read at OK
        int disks;                 // of the INF read then
        bool navy;                 // a missing or empty value was read
    };
    // With LIST=3 and one ITEM line, entries 2 and 3 have no key and show a default name. Moving
    // down twice picks ITEM3, whose default file is flopkit.inf, so the count is the 1 disk of
    // listInf. The twin entries show that the position decides and not the name: the second Twin
    // must lead to BETA.INF and 3 disks.
    const Case cases[] = {
        {"a negative LIST: empty list, OK reads ITEM0", "-2", {"KAVRO Alpha,ALPHA.INF"}, {}, 0, L"flopkit.inf", 1,
         true},
        {"LIST beyond the ITEM keys", "3", {"KAVRO Alpha,ALPHA.INF"},
         {L"KAVRO Alpha", L"KAVRO Nimbra", L"KAVRO Nimbra"}, 2, L"flopkit.inf", 1, true},
        {"two entries of one name", "2", {"Twin,ALPHA.INF", "Twin,BETA.INF"}, {L"Twin", L"Twin"}, 1, L"BETA.INF", 3,
         false},
        {"unsorted, blanks kept inside", "3", {"Zeta , ZETA.INF", "Alpha,ALPHA.INF,more", ",BETA.INF"},
         {L"Zeta ", L"Alpha", L""}, 1, L"ALPHA.INF", 2, false},
        {"an empty name", "3", {"Zeta , ZETA.INF", "Alpha,ALPHA.INF,more", ",BETA.INF"}, {L"Zeta ", L"Alpha", L""}, 2,
         L"BETA.INF", 3, false},
        {"a blank before the file name stays", "1", {"Zeta , ALPHA.INF"}, {L"Zeta "}, 0, L" ALPHA.INF", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        writeInf(listInf(c.list, c.items));
        start();
        EXPECT_EQ(entries(), c.entries);
        // An empty list has no selection, which the combo box reports as -1. The same test for
        // emptiness guards the indexing of c.entries in the checks on the label.
        EXPECT_EQ(frmSel->cmbSelPrn->ItemIndex(), c.entries.empty() ? -1 : 0);
        EXPECT_EQ(text(frmSel->lblSelPrn), c.entries.empty() ? L"" : c.entries[0]);

        // Capturing the loop's case by reference is sound because Show runs the callback before
        // this pass of the loop ends.
        inPrinterChoice = [&] {
            chooseEntry(c.choose);
            // The label follows the selection at once.
            EXPECT_EQ(text(frmSel->lblSelPrn), c.entries.empty() ? L"" : c.entries[c.choose]);
            click(frmSel->Button1);
        };
        FKForm->Show();
        EXPECT_EQ(text(FKForm->SelectedInf), c.chosenInf);
        EXPECT_EQ(FKForm->DiskCount, c.disks);
        // Navy can come from either file: a missing ITEM key in the list, or a disk count that
        // could not be read from the chosen INF.
        EXPECT_EQ(FKForm->lblVer->Font.Color(), c.navy ? cl::clNavy : cl::clBlack);
        // " ALPHA.INF" is no file: no disk count, the unreadable-INF box.
        EXPECT_EQ(boxes.size(), c.disks == 0 ? 1u : 0u) << lastBox().text;
        EXPECT_TRUE(IsWindowVisible(FKForm->Handle()));
        cl::Application().DestroyForms();
    }
}

TEST_F(PrinterChoice, OkReadsTheEntryFromTheFileAtThatMoment)
{
    // Only the file names are swapped later, the entry names stay. Entry 2 pointed to BETA.INF
    // with 3 disks when the list was filled, so ALPHA.INF with 2 disks can only come from reading
    // the file again at OK.
    writeInf(listInf("2", {"KAVRO Alpha,ALPHA.INF", "KAVRO Beta,BETA.INF"}));
    start();
    inPrinterChoice = [&] {
        chooseEntry(1);
        // The file changes while the list is up: OK goes by the file.
        writeInf(listInf("2", {"KAVRO Alpha,BETA.INF", "KAVRO Beta,ALPHA.INF"}));
        click(frmSel->Button1);
    };
    FKForm->Show();
    EXPECT_EQ(text(frmSel->cmbSelPrn->Item(1)), L"KAVRO Beta");
    EXPECT_EQ(text(FKForm->SelectedInf), L"ALPHA.INF");
    EXPECT_EQ(FKForm->DiskCount, 2);
}

TEST_F(PrinterChoice, AnEntryWithoutAFileNameFindsNoDiskCount)
{
    struct Case {
        const char* what;
        const char* item;
        const wchar_t* entry;
        bool navy;
    };
    const Case cases[] = {
        {"no comma", "Solo", L"Solo", false},
        {"an empty ITEM value reads as 0", "", L"0", true},
        {"a file that does not exist", "Ghost,GHOST.INF", L"Ghost", true},
    };
    // One callback serves all the cases: it captures nothing and looks up frmSel when it runs, so
    // it finds the dialog of the current case even after the earlier forms were destroyed.
    inPrinterChoice = [] { click(frmSel->Button1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        writeInf(listInf("1", {c.item}));
        startAndShow();
        EXPECT_EQ(entries(), (std::vector<std::wstring>{c.entry}));
        // This has to be an ASSERT, since the next line reads boxes[0] and must not run on an
        // empty vector.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, UnreadableInfText);
        EXPECT_EQ(FKForm->DiskCount, 0);
        // A null first icon means that no disk was drawn at all, in keeping with the count of 0.
        EXPECT_EQ(FKForm->DiskIcons[0], nullptr);
        EXPECT_EQ(FKForm->Panel1->Color(), cl::clBlack);
        EXPECT_EQ(FKForm->lblVer->Font.Color(), cl::clNavy) << "the disk count was missing, at the least";
        EXPECT_TRUE(IsWindowVisible(FKForm->Handle()));
        cl::Application().DestroyForms();
    }
}

TEST_F(PrinterChoice, QuitEndsTheUtilityWithoutReadingFurther)
{
    struct Case {
        const char* what;
        std::string inf;
        const wchar_t* arguments;
        const wchar_t* quitCaption;
        const wchar_t* title;
        bool back;
    };
    // The languages come in by three ways: a command-line switch, a lock in the list file, and
    // none at all when LIST=none stops start-up early. Quit must work the same in each, whatever
    // its caption.
    const Case cases[] = {
        {"no switch", listInf("2", {"KAVRO Alpha,ALPHA.INF", "KAVRO Beta,BETA.INF"}), L"", L"Quit",
         L"Driver Disk Creation Utility", false},
        {"/BACK", listInf("2", {"KAVRO Alpha,ALPHA.INF", "KAVRO Beta,BETA.INF"}), L"/BACK", L"Quit",
         L"Driver Disk Creation Utility", true},
        {"German texts", listInf("1", {"KAVRO Alpha,ALPHA.INF"}), L"/DE", L"Verlassen",
         L"Utility zum Erstellen einer Druckertreiberdiskette", false},
        {"Japanese lock", listInf("1", {"KAVRO Alpha,ALPHA.INF"}, "ENLock=NO\r\nJPLock=YES\r\n"), L"", L"終了",
         L"ドライバディスク作成ユーティリティ", false},
        // Start-up stopped at LIST, before the texts: a blank button still quits.
        {"texts never set", listInf("none", {"KAVRO Alpha,ALPHA.INF"}), L"", L"", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeInf(c.inf);
        start(c.arguments);
        EXPECT_EQ(text(frmSel->Button2), c.quitCaption);
        EXPECT_EQ(text(frmSel->Label1), c.title);
        // Kept from before the dialog because start-up may already have coloured the label. Quit
        // must leave it as it was, whichever colour that is.
        const cl::TColor versionColour = FKForm->lblVer->Font.Color();
        // Cleared after start-up and not before it, so only boxes raised by showing the wizard or
        // by Quit count. A report about the bad LIST value does not disturb the check.
        boxes.clear();
        inPrinterChoice = [] { click(frmSel->Button2); };
        FKForm->Show();

        EXPECT_EQ(printerChoicesShown, 1);
        EXPECT_TRUE(boxes.empty()) << "Quit asks nothing: " << testing_support::toUtf8(lastBox().text);
        EXPECT_TRUE(cl::Application().Terminated()) << "the utility ends";
        EXPECT_FALSE(IsWindowVisible(FKForm->Handle())) << "the wizard is never shown";
        EXPECT_FALSE(topmostWindow(frmSel));
        EXPECT_FALSE(FKForm->PrinterChosen);
        EXPECT_FALSE(FKForm->InfChosen);
        EXPECT_EQ(text(FKForm->InfName), L"FLOPKIT.INF");
        EXPECT_EQ(text(FKForm->PrinterName), L"LIST PRINTER") << "no further INF read";
        EXPECT_EQ(FKForm->DiskCount, 0);
        EXPECT_EQ(FKForm->lblVer->Font.Color(), versionColour);
        EXPECT_EQ(FKForm->BackMode, c.back) << "the menu is started when the window goes";
        // Must come before the forms are destroyed: the menu is started when the window goes, and
        // in the /BACK case the test would otherwise set that off.
        FKForm->BackMode = false;
        cl::Application().DestroyForms();
        // Set back so that the next case, and the run after the loop, can again expect exactly one
        // dialog.
        printerChoicesShown = 0;
    }

    // As the program runs: the message loop ends at once.
    writeInf(listInf("1", {"KAVRO Alpha,ALPHA.INF"}));
    start();
    inPrinterChoice = [] { click(frmSel->Button2); };
    // Here the application shows the wizard itself. If Quit did not end the message loop, this
    // call would not return.
    cl::Application().Run();
    EXPECT_EQ(printerChoicesShown, 1);
    EXPECT_EQ(cl::Application().MainForm(), nullptr);
}

// Start-up picks the texts by the list file's lock, and the chosen INF then changes LangIndex and
// the number word only. The sentence about the disks is therefore mixed: German with "Two" in the
// first case, English with "Deux" in the second.
TEST_F(PrinterChoice, AnotherLockInTheChosenInfKeepsTheFirstTexts)
{
    struct Case {
        const wchar_t* windows;
        const char* listMode;
        const char* printerMode;
        int langIndex;
        const wchar_t* version;
        const wchar_t* selectDrive;  // the first read's language
        const wchar_t* disksNeeded;  // its pattern, the new language's number word
        const wchar_t* help1Start;
    };
    // In the French case ALPHA.INF has an EN section and no other for disks, yet "Deux" is
    // expected: its two disks are found there although the language is French.
    const Case cases[] = {
        {L"DEU", "ENLock=NO\r\nJPLock=NO\r\n", "ENLock=YES\r\nJPLock=NO\r\n", 6, L"Version 1.30E",
         L"Wählen Sie das Diskettenlaufwerk aus, auf das Sie kopieren wollen.",
         L"Für diesen Vorgang benötigen Sie Two formatierte 3,5-Zoll-HD-Disketten (1,44 MB).", L"Nachdem Sie"},
        {L"FRA", "ENLock=YES\r\nJPLock=NO\r\n", "ENLock=NO\r\nJPLock=NO\r\n", 1, L"Version 1.30E",
         L"Select a destination floppy drive to copy to.",
         L"Deux formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation.",
         L"After copying"},
    };
    inPrinterChoice = [] { click(frmSel->Button1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.windows));
        language.set(c.windows);
        writeInf(listInf("1", {"KAVRO Alpha,ALPHA.INF"}, c.listMode));
        writeFile(L"ALPHA.INF", printerInf("ALPHA", 2, c.printerMode));
        startAndShow();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        EXPECT_EQ(FKForm->LangIndex, c.langIndex);
        EXPECT_EQ(text(FKForm->lblVer), c.version);
        EXPECT_EQ(text(FKForm->lblMes), c.selectDrive);
        EXPECT_EQ(text(FKForm->lblReq), c.disksNeeded);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the line begins with the expected words.
        EXPECT_EQ(text(frmHelp->memHelp->Line(0)).rfind(c.help1Start, 0), 0u) << "help stays in the first language";
        cl::Application().DestroyForms();
    }
}

// The number word of the chosen INF's language in the pattern of the first
// read's: its letters come from another code page, and reach the window whole.
TEST_F(PrinterChoice, ANumberWordFromAnotherCodePageKeepsItsLetters)
{
    struct Case {
        const wchar_t* windows;
        const char* listMode;
        const char* printerMode;
        const char* section;
        int disks;
        const wchar_t* disksNeeded;
    };
    // The list file's lock picks the pattern and the chosen file's language picks the word. On
    // German Windows, JPLock=YES in the list gives the Japanese sentence, and the unlocked
    // ALPHA.INF with 5 disks in section DE puts "fünf" into it.
    const Case cases[] = {
        {L"DEU", "ENLock=NO\r\nJPLock=YES\r\n", "ENLock=NO\r\nJPLock=NO\r\n", "DE", 5,
         L"f\u00fcnf枚のフォーマット済み 1.44MBフロッピーディスクが必要です。"},
        {L"PTB", "ENLock=NO\r\nJPLock=YES\r\n", "ENLock=NO\r\nJPLock=NO\r\n", "PT", 3,
         L"Tr\u00eas枚のフォーマット済み 1.44MBフロッピーディスクが必要です。"},
        {L"ENU", "ENLock=NO\r\nJPLock=NO\r\n", "ENLock=NO\r\nJPLock=YES\r\n", "JP", 2,
         L"\uff12 formatted 3 \u00bd\" high-density floppy diskettes (1.44MB) will be required for this operation."},
    };
    inPrinterChoice = [] { click(frmSel->Button1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.windows));
        language.set(c.windows);
        writeInf(listInf("1", {"KAVRO Alpha,ALPHA.INF"}, c.listMode));
        writeFile(L"ALPHA.INF", printerInf("ALPHA", c.disks, c.printerMode, c.section));
        startAndShow();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        EXPECT_EQ(FKForm->DiskCount, c.disks);
        EXPECT_EQ(text(FKForm->lblReq), c.disksNeeded);
        // The text is also read from the window itself, because a letter could be right in the
        // control's own text and still be lost on its way to the screen.
        wchar_t shown[256] = {};
        GetWindowTextW(FKForm->lblReq->Handle(), shown, 256);
        EXPECT_EQ(std::wstring(shown), c.disksNeeded);
        cl::Application().DestroyForms();
    }
}

TEST_F(PrinterChoice, ABadNumberInTheChosenInfIsReportedThenTheWizardShown)
{
    struct Case {
        const char* edit;
        const wchar_t* message;
        int diskCount;
    };
    // The count expected shows how far reading got. "zwei" fails at Disks itself, so the count
    // stays 0; the bad second field of DIR2 comes after Disks=3 was taken, so 3 remains.
    const Case cases[] = {
        {"Disks=zwei", L"'zwei' は有効な整数ではありません。", 0},
        {"DIR2=BETA2,x", L"'x' は有効な整数ではありません。", 3},
    };
    inPrinterChoice = [] { click(frmSel->Button1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        boxes.clear();
        // Built anew for each case, so the edit of the first does not carry over into the second.
        std::string beta = printerInf("BETA", 3);
        // The key keeps its equals sign: for "DIR2=BETA2,x" the sign is at index 4, so the first 5
        // characters, "DIR2=", are searched for.
        const std::string key = std::string(c.edit).substr(0, std::string(c.edit).find('=') + 1);
        const std::size_t at = beta.find(key);
        // Replaces from the key up to the line break and leaves the break in place, so "Disks=3"
        // becomes "Disks=zwei" and the next line stays whole. The key must occur in the file, or
        // replace throws.
        beta.replace(at, beta.find("\r\n", at) - at, c.edit);
        writeFile(L"BETA.INF", beta);
        writeInf(listInf("1", {"KAVRO Beta,BETA.INF"}));
        startAndShow();

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, L"KAVRO FD Creation Utility");
        EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
        EXPECT_TRUE(IsWindowVisible(FKForm->Handle())) << "shown all the same";
        EXPECT_TRUE(topmost());
        EXPECT_EQ(text(FKForm->PrinterName), L"BETA") << "what was read before the error stays";
        EXPECT_EQ(FKForm->DiskCount, c.diskCount);
        EXPECT_EQ(FKForm->DiskIcons[0], nullptr) << "the rest of the show handler is skipped";
        // The sentence starts with a blank because no number word was put in front of it: the
        // error came before the label was set for the chosen printer's disks.
        EXPECT_EQ(text(FKForm->lblReq),
                  L" formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation.");
        EXPECT_EQ(FKForm->OfferedDisks(), 0);
        cl::Application().DestroyForms();
    }
}

TEST_F(PrinterChoice, TheDialogMatchesItsLayout)
{
    writeInf(listInf("1", {"KAVRO Alpha,ALPHA.INF"}));
    start();
    expectBorderlessDialog(frmSel, 413, 172, L"Select Printer");
    // Positions are relative to the parent named in each row, so the combo box at 16, 14 in
    // Panel2, itself at 96, 80, sits at 112, 94 within Panel1.
    for (const Place& p : {Place{frmSel->Panel1, frmSel, 0, 0, 413, 172},
                           Place{frmSel->Image1, frmSel->Panel1, 13, 10, 85, 24},
                           Place{frmSel->Label1, frmSel->Panel1, 104, 8, 297, 41},
                           Place{frmSel->Bevel2, frmSel->Panel1, 8, 48, 81, 81},
                           Place{frmSel->Image2, frmSel->Panel1, 17, 58, 63, 61},
                           Place{frmSel->Bevel1, frmSel->Panel1, 96, 54, 305, 21},
                           Place{frmSel->Panel2, frmSel->Panel1, 96, 80, 305, 49},
                           Place{frmSel->cmbSelPrn, frmSel->Panel2, 16, 14, 273, 22},
                           Place{frmSel->Button1, frmSel->Panel1, 240, 136, 73, 25},
                           Place{frmSel->Button2, frmSel->Panel1, 320, 136, 73, 25}})
        expectPlace(p);
    // The printer's name sizes itself on one line, from its place.
    EXPECT_EQ(frmSel->lblSelPrn->Left(), 104);
    EXPECT_EQ(frmSel->lblSelPrn->Top(), 56);
    EXPECT_TRUE(frmSel->lblSelPrn->AutoSize());
    EXPECT_FALSE(frmSel->lblSelPrn->WordWrap());
    EXPECT_FALSE(frmSel->Label1->AutoSize());

    for (const Look& l : {Look{frmSel->Label1, 15, true, cl::clBlack}, Look{frmSel->lblSelPrn, 15, true, cl::clNavy},
                          Look{frmSel->cmbSelPrn, 13, false, cl::clBlack},
                          Look{frmSel->Button1, 13, false, cl::clBlack},
                          Look{frmSel->Button2, 13, false, cl::clBlack}})
        expectLook(l);
    EXPECT_EQ(frmSel->cmbSelPrn->Style(), cl::csOwnerDrawFixed);
    EXPECT_EQ(text(frmSel->Button1), L"OK");
    EXPECT_EQ(text(frmSel->Panel1), L"");
    EXPECT_EQ(text(frmSel->Panel2), L"");
    for (const cl::TButton* button : {frmSel->Button1, frmSel->Button2})
        EXPECT_EQ(GetWindowLongW(button->Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON, 0) << "no default button";
    // Tab order counts among controls of one parent. The combo box is inside Panel2, so the
    // panel's place is what can be compared with the buttons beside it.
    EXPECT_LT(frmSel->Panel2->TabOrder(), frmSel->Button1->TabOrder()) << "the list first";
    EXPECT_LT(frmSel->Button1->TabOrder(), frmSel->Button2->TabOrder());

    // The picture sizes equal those of the image controls checked above, so neither picture is cut
    // off or leaves a gap.
    expectPicture({frmSel->Image1, L"LOGO", 85, 24});
    expectPicture({frmSel->Image2, L"PRINTER", 63, 61});
}

}  // namespace
