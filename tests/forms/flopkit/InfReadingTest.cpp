// The utility's INF files: values and their defaults, language locks, the
// floppy rule, disk counts and folders, conversion errors, the printer list
// and overlong paths.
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

// Runs start-up against INF files made for each test and checks the form it leaves behind. A test
// writes its INF before start(), because the values are read during start-up, then looks at the
// fields and labels of the global FKForm and at the message boxes collected in boxes. Loops that
// start again destroy the form at the end of a case, so the next start() works on a new one.
// Start-up either completes, stops short at a printer list, or is broken off by an error, which
// expectStoppedStartUp checks.
TEST_F(Startup, DirValuesGiveFolderCountAndSubfolders)
{
    // The names listed in subfolders fill the first slots; the slots after them must be empty.
    struct Case {
        const char* value;
        const wchar_t* folder;
        int count;
        std::vector<std::wstring> subfolders;  // SubDirName[1][0..6]
    };
    // The count, not the number of names, decides how many subfolders are kept:
    // "DISK1,1,WIN31,WIN95" keeps WIN31 alone, and "DISK1,2,WIN31" leaves the second slot empty. A
    // negative count is stored as it is and reads no names. The conversion accepts a leading blank
    // and the $ prefix of a hexadecimal number.
    const Case cases[] = {
        {"DISK1,0", L"DISK1", 0, {}},
        {"DISK1,2,WIN31", L"DISK1", 2, {L"WIN31", L""}},
        {"DISK1,1,WIN31,WIN95", L"DISK1", 1, {L"WIN31"}},
        {"DISK1, 1,WIN31", L"DISK1", 1, {L"WIN31"}},
        // The profile read drops blanks around the whole value only.
        {" DISK 1 ,1, WIN 31 ", L"DISK 1 ", 1, {L" WIN 31"}},
        {",0", L"", 0, {}},
        {"DISK1,-2,WIN31", L"DISK1", -2, {}},
        {"DISK1,$2,A,B", L"DISK1", 2, {L"A", L"B"}},
        // The table holds seven subfolders a disk: the count is bounded there.
        {"DISK1,9,A,B,C,D,E,F,G,H,I", L"DISK1", 7, {L"A", L"B", L"C", L"D", L"E", L"F", L"G"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // One disk keeps each case to DIR1, whose folder is stored at index 1.
        writeInf(editedInf(CompleteInf, {"Disks=1", std::string("DIR1=") + c.value}));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        ASSERT_EQ(FKForm->DiskCount, 1);
        EXPECT_EQ(text(FKForm->DirName[1]), c.folder);
        EXPECT_EQ(FKForm->SubDirCount[1], c.count);
        // All seven slots are compared, so a name stored beyond the count would show up here too.
        for (std::size_t j = 0; j < 7; ++j)
            EXPECT_EQ(text(FKForm->SubDirName[1][j]), j < c.subfolders.size() ? c.subfolders[j] : L"") << j;
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, WithoutAnyInfEveryValueTakesItsDefault)
{
    // No INF has been written at this point, so each value has to come from its fallback.
    start();

    // One box covers the whole unreadable file; the single missing values add none of their own.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UnreadableInfText);
    EXPECT_EQ(boxes[0].caption, UnreadableInfCaption);
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(FKForm->Panel1->Color(), cl::clBlack);
    EXPECT_EQ(FKForm->lblVer->Font.Color(), cl::clNavy);
    EXPECT_EQ(text(FKForm->lblVer), L"Version 1.30");
    EXPECT_EQ(text(FKForm->PrinterName), L"KAVRO PRINTER");
    EXPECT_EQ(FKForm->LangIndex, 6);
    EXPECT_FALSE(FKForm->JapaneseMode);
    EXPECT_TRUE(FKForm->FDSizeFree);
    // The fallback for LIST means no list, so there is no choice left to wait for.
    EXPECT_TRUE(FKForm->InfChosen) << "no printer list";
    EXPECT_EQ(FKForm->DiskCount, 0);
    EXPECT_EQ(text(FKForm->DirName[1]), L"") << "no DIR key is read";
    EXPECT_TRUE(iconPictures().empty());
    // Start-up ran to its end: English texts, the empty number word.
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveEnglish);
    EXPECT_EQ(text(FKForm->lblReq), DisksNeededEnglish);
    EXPECT_TRUE(topmost());
}

TEST_F(Startup, AMissingOrEmptyValueTurnsTheVersionLabelNavy)
{
    // An edit "Key=value" replaces a value, "-Key" takes the key out and "+Key=value" puts one in.
    // The navy flag tells whether some value had to be replaced by a fallback or by "0".
    struct Case {
        std::vector<std::string> edits;
        bool navy;
        const wchar_t* printer;
    };
    // An empty value and a missing key differ: "Name=" gives the text "0", while "-Name" gives the
    // fallback. That fallback equals the name in the complete INF, so only the navy label tells
    // the two apart. For LIST both ways end as no list, and the disks are still read. Taking DIR2
    // out and putting it back leaves the label black.
    const Case cases[] = {
        {{}, false, L"KAVRO PRINTER"},
        {{"Name="}, true, L"0"},
        {{"Name=  "}, true, L"0"},  // the profile read drops the blanks
        {{"-Name"}, true, L"KAVRO PRINTER"},
        {{"-FDSize"}, true, L"KAVRO PRINTER"},
        {{"-LIST"}, true, L"KAVRO PRINTER"},
        {{"LIST="}, true, L"KAVRO PRINTER"},
        {{"-DIR2", "+DIR2=DISK2,0"}, false, L"KAVRO PRINTER"},
    };
    for (const Case& c : cases) {
        // The complete case has no edits, so edits[0] may be used only after the check for empty.
        SCOPED_TRACE(c.edits.empty() ? "complete" : c.edits[0]);
        writeInf(editedInf(CompleteInf, c.edits));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        EXPECT_EQ(FKForm->lblVer->Font.Color(), c.navy ? cl::clNavy : cl::clBlack);
        EXPECT_EQ(text(FKForm->PrinterName), c.printer);
        // A replaced value does not stop the read: the three disks are there in each case.
        EXPECT_EQ(FKForm->DiskCount, 3);
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, LanguageLocksChooseSectionTextsAndVersion)
{
    // langIndex tells which language's texts were chosen and firstFolder which INF section was
    // read, since the first folder of each section used here bears the name of its language.
    struct Case {
        const wchar_t* windows;
        const char* enLock;
        const char* jpLock;
        int langIndex;
        bool japanese;
        const wchar_t* version;
        const wchar_t* firstFolder;
    };
    // A lock counts only when its value is the whole word yes, in upper or lower case: "YESS" and
    // "Y" leave French in place. With both locks set, the Japanese one wins. The version gains an
    // E or a J only through a lock, so plain English from an ENU Windows has no letter.
    const Case cases[] = {
        {L"ENU", "NO", "NO", 6, false, L"Version 1.30", L"ENGLISH"},
        {L"FRA", "NO", "NO", 1, false, L"Version 1.30", L"FRENCH"},
        {L"FRA", "yes", "NO", 6, false, L"Version 1.30E", L"ENGLISH"},
        {L"DEU", "Yes", "no", 6, false, L"Version 1.30E", L"ENGLISH"},
        {L"FRA", "NO", "yes", 0, true, L"Version 1.30J", L"JAPANESE"},
        {L"DEU", "yes", "yes", 0, true, L"Version 1.30J", L"JAPANESE"},
        {L"FRA", "YESS", "Y", 1, false, L"Version 1.30", L"FRENCH"},
        // A Japanese Windows alone gives English: only the lock sets Japanese.
        {L"JPN", "NO", "NO", 6, false, L"Version 1.30", L"ENGLISH"},
    };
    for (const Case& c : cases) {
        // Exactly three wide characters are narrowed here, so a setting in this table needs at
        // least three letters, all of them ASCII.
        SCOPED_TRACE(testing::Message() << "sLanguage " << std::string(c.windows, c.windows + 3) << " ENLock "
                                        << c.enLock << " JPLock " << c.jpLock);
        // The Windows setting must be in place before start(), which reads it.
        language.set(c.windows);
        writeInf(editedInf(SectionsInf, {std::string("ENLock=") + c.enLock, std::string("JPLock=") + c.jpLock}));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        EXPECT_EQ(FKForm->LangIndex, c.langIndex);
        EXPECT_EQ(FKForm->JapaneseMode, c.japanese);
        EXPECT_EQ(text(FKForm->lblVer), c.version);
        EXPECT_EQ(text(FKForm->DirName[1]), c.firstFolder);
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, TheJapaneseLockSetsJapaneseTextsInTheJapaneseFont)
{
    // The lock alone brings about the change; no Windows language is set for this test.
    writeInf(editedInf(SectionsInf, {"JPLock=yes"}));
    start();

    EXPECT_EQ(text(FKForm->lblMes), L"コピー先のフロッピーディスクドライブを選択してください。");
    // Both the count, as a full-width digit, and the floppy type are filled into this pattern, so
    // it also depends on FDTypeText being set first.
    EXPECT_EQ(text(FKForm->lblReq), L"４枚のフォーマット済み 1.44MBフロッピーディスクが必要です。");
    EXPECT_EQ(text(FKForm->btbBack), L"< 戻る");
    EXPECT_EQ(text(FKForm->btnHelp), L"ﾍﾙﾌﾟ");
    EXPECT_EQ(text(FKForm->lblCSF), L"Source file:");
    EXPECT_EQ(text(FKForm->TitleText), L"ドライバディスク作成ユーティリティ");
    EXPECT_EQ(text(FKForm->QuitText), L"終了");
    // The Japanese row has no help paragraphs, so the pointer leads to an empty string.
    EXPECT_STREQ(FKForm->HelpText1, "");
    EXPECT_EQ(text(FKForm->FDTypeText), L"1.44MB");

    // These controls take the Japanese font. The next group keeps Arial, among them the two file
    // captions, whose text stays in Latin letters.
    for (const cl::TControl* c : std::initializer_list<const cl::TControl*>{
             FKForm->Panel1, FKForm->lblMes, FKForm->lblNote, FKForm->lblReq, FKForm->btbBack, FKForm->btbOK,
             FKForm->btbCopy, FKForm->btbCan, FKForm->btnErr, FKForm->btnHelp})
        EXPECT_EQ(text(c->Font.Name()), JapaneseFont) << c->Name();
    for (const cl::TControl* c : std::initializer_list<const cl::TControl*>{
             FKForm->lblCSF, FKForm->lblDSF, FKForm->lblSFile, FKForm->lblDFile, FKForm->lblVer, FKForm->cmbFDDrive})
        EXPECT_EQ(text(c->Font.Name()), L"Arial") << c->Name();
    // Only the name changes.
    EXPECT_TRUE(FKForm->lblMes->Font.Bold());
    EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clBlack);
    EXPECT_EQ(FKForm->lblReq->Font.Color(), cl::clRed);
    EXPECT_EQ(FKForm->lblNote->Font.Color(), cl::clNavy);
}

TEST_F(Startup, FloppySizeRuleAndTypeText)
{
    struct Case {
        const char* jpLock;
        const char* fdSize;
        bool free;
        const wchar_t* typeText;
    };
    // The size is compared as text, not as a number: only "720" takes the freedom away, while
    // "0720" and "1440" count as free. The type text is "2DD" for 720 in both modes; otherwise it
    // is "1.44MB" with the Japanese lock and empty without it.
    const Case cases[] = {
        {"NO", "FREE", true, L""},     {"NO", "720", false, L"2DD"},      {"NO", "1440", true, L""},
        {"yes", "FREE", true, L"1.44MB"}, {"yes", "720", false, L"2DD"}, {"yes", "0720", true, L"1.44MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "JPLock " << c.jpLock << " FDSize " << c.fdSize);
        writeInf(editedInf(SectionsInf, {std::string("JPLock=") + c.jpLock, std::string("FDSize=") + c.fdSize}));
        start();
        EXPECT_EQ(FKForm->FDSizeFree, c.free);
        EXPECT_EQ(text(FKForm->FDTypeText), c.typeText);
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, ADiskCountOutsideOneToFiveIsReadAgainFromEnglish)
{
    // diskCount is the number kept on the form and icons the number of disk pictures drawn. The
    // two differ when the count is negative or above seven.
    struct Case {
        const char* what;
        std::string inf;
        int diskCount;
        bool box;
        const wchar_t* firstFolder;
        int icons;
    };
    // The sections before the disks are complete, so nothing but the disk count can bring up the
    // error box.
    const std::string head = "[Printer]\r\nName=P\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
                             "[Multi]\r\nLIST=0\r\n";
    // The prefix marks the section a folder came from: dirs("EN", 2) gives DIR1=EN1,0 and
    // DIR2=EN2,0.
    auto dirs = [](const char* prefix, int n) {
        std::string out;
        for (int i = 1; i <= n; ++i) out += "DIR" + std::to_string(i) + "=" + prefix + std::to_string(i) + ",0\r\n";
        return out;
    };
    // A count from FR outside 1 to 5 sends the read to EN, and the count found there is kept even
    // when it is outside too, with the error box. With 9 in both, the INF ends at DIR7; a read of
    // DIR8 would end in a conversion error, so the read stops at seven. The count keeps its low 16
    // bits before the range is checked: 65537 - 65536 = 1, which is valid, so FR is used.
    const Case cases[] = {
        {"no FR section", head + "[EN]\r\nDisks=2\r\n" + dirs("EN", 2), 2, false, L"EN1", 2},
        {"FR Disks 0", head + "[FR]\r\nDisks=0\r\n" + dirs("FR", 2) + "[EN]\r\nDisks=3\r\n" + dirs("EN", 3), 3,
         false, L"EN1", 3},
        {"FR Disks 6", head + "[FR]\r\nDisks=6\r\n" + dirs("FR", 6) + "[EN]\r\nDisks=2\r\n" + dirs("EN", 2), 2,
         false, L"EN1", 2},
        {"6 in both", head + "[FR]\r\nDisks=6\r\n[EN]\r\nDisks=6\r\n" + dirs("EN", 6), 6, true, L"EN1", 6},
        {"0 in both", head + "[FR]\r\nDisks=0\r\n[EN]\r\nDisks=0\r\n" + dirs("EN", 2), 0, true, L"", 0},
        {"-1 in both", head + "[FR]\r\nDisks=-1\r\n[EN]\r\nDisks=-1\r\n" + dirs("EN", 2), -1, true, L"", 0},
        {"9 in both", head + "[FR]\r\nDisks=9\r\n[EN]\r\nDisks=9\r\n" + dirs("EN", 7), 9, true, L"EN1", 7},
        {"65537", head + "[FR]\r\nDisks=65537\r\n" + dirs("FR", 1), 1, false, L"FR1", 1},
    };
    language.set(L"FRA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes pile up over the cases, and the check below wants exactly one.
        boxes.clear();
        writeInf(c.inf);
        start();
        EXPECT_EQ(FKForm->DiskCount, c.diskCount);
        EXPECT_EQ(text(FKForm->DirName[1]), c.firstFolder);
        EXPECT_EQ(iconPictures().size(), static_cast<std::size_t>(c.icons));
        // With no icons there is no last folder to compare.
        if (c.icons > 0) {
            // Every DIR key from the section of the first: the last one read too.
            const std::wstring prefix = std::wstring(c.firstFolder).substr(0, 2);
            EXPECT_EQ(text(FKForm->DirName[c.icons]), prefix + std::to_wstring(c.icons));
        }
        EXPECT_EQ(FKForm->LangIndex, 1) << "the texts stay French";
        EXPECT_EQ(text(FKForm->lblMes), L"Sélectionnez le lecteur de disquette destination.");
        // The box and the black panel go together: both appear when the English count is out of
        // range as well, and neither does when it is usable.
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, UnreadableInfText);
            EXPECT_EQ(boxes[0].caption, UnreadableInfCaption);
            EXPECT_EQ(FKForm->Panel1->Color(), cl::clBlack);
        } else {
            EXPECT_TRUE(boxes.empty()) << lastBox().text;
            EXPECT_NE(FKForm->Panel1->Color(), cl::clBlack);
        }
        cl::Application().DestroyForms();
    }
}

// What a conversion error leaves: the design texts on a window that is not
// topmost, after the library's error box.
void expectStoppedStartUp(const std::vector<ShownBox>& boxes, const std::wstring& message)
{
    // A fatal failure here leaves only this helper, so the caller's later checks still run. It
    // also guards the back() calls below, which need at least one box.
    ASSERT_FALSE(boxes.empty());
    // The library ends its message with a full stop, so callers pass the text without it.
    EXPECT_EQ(boxes.back().text, message + L"。");
    EXPECT_EQ(boxes.back().caption, L"KAVRO FD Creation Utility");
    EXPECT_EQ(boxes.back().flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
    // This text is the same in the design and in the English row, so it proves little alone. The
    // request label and the empty MsgSelectDrive below show that no language row was loaded.
    EXPECT_EQ(text(FKForm->lblMes), L"Select a destination floppy drive to copy to.");
    EXPECT_EQ(text(FKForm->lblReq), L"Very Sorry.");
    EXPECT_EQ(text(FKForm->lblNote), L"Please Quit.");
    EXPECT_EQ(text(FKForm->btbOK), L"Next  >");
    EXPECT_EQ(text(FKForm->btnHelp), L"Help");
    EXPECT_EQ(text(FKForm->btbCan), L"Quit");
    EXPECT_EQ(text(FKForm->MsgSelectDrive), L"");
    EXPECT_EQ(text(FKForm->TitleText), L"");
    EXPECT_STREQ(FKForm->HelpText1, "");
    // No icon has been made, since start-up broke off before that step.
    EXPECT_EQ(FKForm->DiskIcons[0], nullptr);
    EXPECT_EQ((GetWindowLongW(FKForm->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST), 0);
}

TEST_F(Startup, AMissingDirKeyTurnsTheLabelNavyThenFailsToConvert)
{
    // DIR2 falls back to "EN", which has no comma. The whole text becomes the folder, the count is
    // left as an empty text, and converting that raises the error.
    writeInf(editedInf(CompleteInf, {"-DIR2"}));
    start();
    expectStoppedStartUp(boxes, L"'' は有効な整数ではありません");
    // What was read before the error stays: the disk count, the first folder and the version
    // label.
    EXPECT_EQ(FKForm->DiskCount, 3);
    EXPECT_EQ(text(FKForm->DirName[1]), L"DISK1");
    EXPECT_EQ(text(FKForm->DirName[2]), L"EN") << "the whole value stays";
    EXPECT_EQ(FKForm->lblVer->Font.Color(), cl::clNavy);
    EXPECT_EQ(text(FKForm->lblVer), L"Version 1.30");
}

TEST_F(Startup, ConversionErrorsEndStartUpWhereTheyHappen)
{
    struct Case {
        std::vector<std::string> edits;
        const wchar_t* message;
    };
    // A blank after the number is refused, although one before it is accepted. A DIR value without
    // a comma has an empty count. 4294967296 is 2 to the power of 32 and no longer fits 32 bits,
    // so it fails in the conversion and is not cut down as 65537 is.
    const Case cases[] = {
        {{"DIR1=DISK1,2 ,WIN31,WIN95"}, L"'2 ' は有効な整数ではありません"},
        {{"DIR1=DISK1"}, L"'' は有効な整数ではありません"},
        {{"Disks=three"}, L"'three' は有効な整数ではありません"},
        {{"Disks=4294967296"}, L"'4294967296' は有効な整数ではありません"},
        {{"LIST=none"}, L"'none' は有効な整数ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits[0]);
        // Cleared so that a box of the case before cannot pass for this one's.
        boxes.clear();
        writeInf(editedInf(CompleteInf, c.edits));
        start();
        expectStoppedStartUp(boxes, c.message);
        cl::Application().DestroyForms();
    }
    // LIST failed before the list's path was kept.
    writeInf(editedInf(CompleteInf, {"LIST=none"}));
    // Started once more because the loop destroyed its forms, and these fields can be read only
    // while the form lives.
    start();
    EXPECT_EQ(text(FKForm->MultiInfPath), L"");
    EXPECT_FALSE(FKForm->InfChosen);
}

TEST_F(Startup, APrinterListStopsTheReadBeforeTheDisks)
{
    struct Case {
        const char* list;
        bool choice;
        int listCount;
    };
    // Any number that is not zero after being cut to 16 bits means a list, even -1. 65536 becomes
    // 0 and so counts as no list.
    const Case cases[] = {{"2", true, 2}, {"-1", true, -1}, {"65536", false, 0}, {"0", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        writeInf(editedInf(CompleteInf, {std::string("LIST=") + c.list}));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        // InfChosen is false just while a choice is still to be made.
        EXPECT_EQ(FKForm->InfChosen, !c.choice);
        EXPECT_EQ(FKForm->ListCount, c.listCount);
        // The path of the list's INF is kept whether or not there is a list.
        EXPECT_EQ(text(FKForm->MultiInfPath), cd.file(L"FLOPKIT.INF"));
        if (c.choice) {
            // The disks belong to the INF still to be chosen, so none are read from this one.
            EXPECT_EQ(FKForm->DiskCount, 0);
            EXPECT_EQ(text(FKForm->DirName[1]), L"");
            EXPECT_EQ(FKForm->DiskIcons[0], nullptr);
            EXPECT_EQ(text(FKForm->lblReq), DisksNeededEnglish) << "the empty number word";
        } else {
            EXPECT_EQ(FKForm->DiskCount, 3);
        }
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, TheSecondReadAfterAPrinterChoiceKeepsTheFirstTextsAndLock)
{
    language.set(L"DEU");
    // The lock is set in the list's INF only. The chosen INF has it off, so whatever stays
    // Japanese afterwards comes from the first read.
    writeInf("[Printer]\r\nName=LIST PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=yes\r\nFDSize=FREE\r\n"
             "[Multi]\r\nLIST=1\r\nITEM1=Second,CHOSEN.INF\r\n");
    // LIST=5 would show if Multi were read again, and the differing counts of DE and JP tell which
    // section was used.
    writeFile(L"CHOSEN.INF", "[Printer]\r\nName=CHOSEN\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
                          "[Multi]\r\nLIST=5\r\n"
                          "[DE]\r\nDisks=2\r\nDIR1=DE1,0\r\nDIR2=DE2,0\r\n[JP]\r\nDisks=1\r\nDIR1=JP1,0\r\n");
    start();
    ASSERT_FALSE(FKForm->InfChosen);
    EXPECT_EQ(FKForm->LangIndex, 0);
    EXPECT_EQ(FKForm->DiskCount, 0);
    // Kept aside to prove that the second read leaves the path alone.
    const std::wstring listPath = text(FKForm->MultiInfPath);

    // What the show handler does after the choice.
    FKForm->InfName = cl::ShortString("CHOSEN.INF");
    FKForm->InfChosen = true;
    // The read comes first because the count text and the icons after it show the DiskCount it
    // sets.
    FKForm->ReadPrinterInfo();
    FKForm->ShowDisksNeeded();
    FKForm->CreateDiskIcons();

    EXPECT_TRUE(boxes.empty()) << lastBox().text;
    EXPECT_EQ(FKForm->LangIndex, 2) << "back to the Windows setting";
    // JPLock=NO in the second INF does not clear the mode, so the version also keeps its J, while
    // LangIndex does change and selects the DE section.
    EXPECT_TRUE(FKForm->JapaneseMode);
    EXPECT_EQ(text(FKForm->lblVer), L"Version 1.30J");
    EXPECT_EQ(text(FKForm->PrinterName), L"CHOSEN");
    EXPECT_EQ(FKForm->ListCount, 1) << "Multi is not read again";
    EXPECT_EQ(text(FKForm->MultiInfPath), listPath);
    ASSERT_EQ(FKForm->DiskCount, 2);
    EXPECT_EQ(text(FKForm->DirName[1]), L"DE1");
    EXPECT_EQ(text(FKForm->DirName[2]), L"DE2");
    EXPECT_EQ(iconPictures().size(), 2u);
    // The Japanese pattern with the German count word; texts stay Japanese.
    EXPECT_EQ(text(FKForm->lblReq), L"zwei枚のフォーマット済み 1.44MBフロッピーディスクが必要です。");
    EXPECT_EQ(text(FKForm->MsgSelectDrive), L"コピー先のフロッピーディスクドライブを選択してください。");
    EXPECT_EQ(text(FKForm->lblMes->Font.Name()), JapaneseFont);
}

TEST_F(Startup, OverlongInfPathsAndNamesAreRefused)
{
    // The folder of the CD and a name that together pass 255 bytes.
    const std::wstring name(256 - (cd.path().size() + 1), L'x');
    // The name is sized so that folder, backslash and name make 256 bytes. The switch has to come
    // first, because the INF is taken from the second argument. The message shows the name in
    // capitals, as the command line stores it.
    start(L"/FR " + name);
    expectStoppedStartUp(boxes, L"INF ファイルのパスが長すぎます (255 バイトまで): " + cd.path() + L"\\" +
                                    std::wstring(name.size(), L'X'));
    cl::Application().DestroyForms();

    // 255 bytes fit the path but not the profile read's buffer.
    boxes.clear();
    // Dropping one letter gives 255 bytes, which passes the first limit and meets the second one.
    start(L"/FR " + name.substr(1));
    expectStoppedStartUp(boxes, L"ファイル名が長すぎます (254 文字まで)");
    cl::Application().DestroyForms();

    // 254 fit, and name a missing file.
    boxes.clear();
    start(L"/FR " + name.substr(2));
    // At 254 bytes both limits are met, so start-up only reports an unreadable INF, as it does for
    // a missing one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UnreadableInfText);
}

TEST_F(Startup, ReadInfStringRules)
{
    writeInf(CompleteInf + std::string("[Extra]\r\nEmpty=\r\nValue= spaced value \r\n"));
    // A running form is needed, because ReadInfString colours its version label.
    start();
    const cl::ShortString inf = FKForm->MultiInfPath;
    struct Case {
        cl::ShortString file;
        const char* section;
        const char* key;
        const char* fallback;
        const wchar_t* result;
        bool navy;
    };
    // Section and key are matched without regard to case, and blanks around the value are dropped.
    // An empty result becomes "0", whether it comes from the value or from the fallback: Empty
    // with fallback "D" still gives "0". The label turns navy in both of these cases and whenever
    // a fallback is used.
    const Case cases[] = {
        {inf, "Printer", "Name", "D", L"KAVRO PRINTER", false},
        {inf, "printer", "NAME", "D", L"KAVRO PRINTER", false},
        {inf, "Extra", "Value", "D", L"spaced value", false},
        {inf, "Extra", "Missing", "D", L"D", true},
        {inf, "Nowhere", "Name", "D", L"D", true},
        {inf, "Extra", "Empty", "D", L"0", true},
        {inf, "Extra", "Missing", "", L"0", true},
        {FKForm->ProgramDir + "NONE.INF", "Printer", "Name", "D", L"D", true},
        // No folder: never a file of that name in the Windows folder.
        {cl::ShortString("FLOPKIT.INF"), "Printer", "Name", "D", L"D", true},
        {cl::ShortString(""), "Printer", "Name", "D", L"D", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        // ReadInfString turns the label navy but does not turn it back, so each case starts from
        // black.
        FKForm->lblVer->Font.setColor(cl::clBlack);
        EXPECT_EQ(text(ReadInfString(c.file, c.section, c.key, c.fallback)), c.result);
        EXPECT_EQ(FKForm->lblVer->Font.Color(), c.navy ? cl::clNavy : cl::clBlack);
    }

    // Over 254 characters is refused, not cut.
    const cl::ShortString fits(std::string(254, 'k'));
    const cl::ShortString tooLong(std::string(255, 'k'));
    // The key does not exist; only its length matters here, and 254 is still accepted.
    EXPECT_NO_THROW(ReadInfString(inf, "Printer", fits, "D"));
    EXPECT_THROW(ReadInfString(inf, "Printer", tooLong, "D"), cl::Exception);
    EXPECT_THROW(ReadInfString(inf, tooLong, "Name", "D"), cl::Exception);
    EXPECT_THROW(ReadInfString(inf, "Printer", "Missing", tooLong), cl::Exception);
    // "C:\" adds three characters to the 252, giving 255, one over the limit. Section, key,
    // fallback and file are thus each held to 254.
    EXPECT_THROW(ReadInfString(cl::ShortString("C:\\" + std::string(252, 'f')), "Printer", "Name", "D"),
                 cl::Exception);
}

}  // namespace
