// The utility's start-up: command line, INF files, language, texts and the
// first screen, with the real wizard form against fixture CD folders.
#include "FlopkitForm.h"

#include "Application.h"
#include "DiskTools.h"
#include "Exceptions.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flopkit_tests;

namespace {

// Starts with a blank because the count word goes directly in front of it: L"Three" plus this text
// gives the full sentence. When the disk count has no word, for example 0, the label is this text
// alone, leading blank included.
const std::wstring DisksNeededEnglish =
    L" formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation.";
const std::wstring IntroEnglish =
    L"If you want to install the printer driver from floppy disks, please use this utility.";
const std::wstring SelectDriveEnglish = L"Select a destination floppy drive to copy to.";
// The same box is expected in two situations: when no INF can be read, and when the disk count is
// outside 1 to 5 in both the language section and [EN]. In both of them the panel turns black as
// well.
const std::wstring UnreadableInfText =
    L"Can not read information file. CD-ROM may be crash. Please Quit and rewrite INF file.";
const std::wstring UnreadableInfCaption = L"**** Flopkit debug error ****";
const std::wstring JapaneseFont = L"ＭＳ ゴシック";

// The INF text with one line replaced, added or taken out: "Key=" lines of
// `edits` replace the line of that key, "-Key" removes it, "+line" appends.
std::string editedInf(std::string inf, const std::vector<std::string>& edits)
{
    // Edits are applied one after the other to the same text, so a later one sees the result of
    // the earlier ones. {"-DIR2", "+DIR2=DISK2,0"} therefore moves the key to the end of the text
    // instead of duplicating it.
    for (const std::string& edit : edits) {
        if (edit[0] == '+') {
            // An appended line falls into whatever section comes last in the text, and the text
            // has to end with a line break already, or the addition would join the last line.
            inf += edit.substr(1) + "\r\n";
            continue;
        }
        const bool remove = edit[0] == '-';
        const std::string key = remove ? edit.substr(1) : edit.substr(0, edit.find('='));
        // The line break in front and the "=" behind tie the match to a whole key at the start of
        // a line, so a key that merely ends in the same letters is not hit. The search is
        // case-sensitive and takes the first match only: in an INF with DIR1 in several sections,
        // just the first section changes.
        std::size_t at = inf.find("\r\n" + key + "=");
        if (at == std::string::npos) ADD_FAILURE() << "no key " << key;
        // Searching from at + 2 steps over the break before the key and finds the one that ends
        // its line.
        std::size_t end = inf.find("\r\n", at + 2);
        // The replaced span is the line with its own break, while the break before it stays. In
        // "A\r\nK=1\r\nB" the key K gives at = 1 and end = 6, so five characters from position 3
        // are exchanged. A removed line leaves no blank line behind, and the next key still has a
        // break in front of it for a later edit. The edited line must end in a line break.
        inf.replace(at + 2, end + 2 - (at + 2), remove ? "" : edit + "\r\n");
    }
    return inf;
}

// Gives the picture names in slot order and leaves out null slots, so the size of the result is
// the number of icons that exist. Tests use it for both the kind and the count of the icons.
std::vector<std::wstring> iconPictures()
{
    std::vector<std::wstring> out;
    for (cl::TImage* icon : FKForm->DiskIcons)
        if (icon) out.push_back(picture(icon));
    return out;
}

// Adds nothing to the fixture; it only gives these tests their own suite name. Tests that call
// start() several times destroy the forms at the end of each round, so that the next start-up does
// not meet the values of the one before.
class Startup : public FlopkitForm {};

TEST_F(Startup, ACompleteInfGivesTheEnglishFirstScreen)
{
    writeInf(CompleteInf);
    start();

    // The text streamed after a gtest check is evaluated only when the check fails, so lastBox()
    // is not called while the list of boxes is empty. The same pattern is used throughout these
    // tests.
    EXPECT_TRUE(boxes.empty()) << lastBox().text;
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveEnglish);
    EXPECT_EQ(FKForm->lblMes->Font.color(), cl::clBlack);
    EXPECT_TRUE(FKForm->lblMes->Font.bold());
    EXPECT_EQ(text(FKForm->lblReq), L"Three" + DisksNeededEnglish);
    EXPECT_EQ(FKForm->lblReq->Font.color(), cl::clRed);
    EXPECT_EQ(text(FKForm->lblNote), IntroEnglish);
    EXPECT_EQ(FKForm->lblNote->Font.color(), cl::clNavy);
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
    // The label's colour doubles as a status: it turns navy as soon as one INF read finds its key
    // missing or empty. Black after start-up therefore says something about all the reads made so
    // far, not just the last one.
    EXPECT_EQ(FKForm->lblVer->Font.color(), cl::clBlack) << "every key is there";
    EXPECT_NE(FKForm->Panel1->Color(), cl::clBlack);
    EXPECT_TRUE(topmost());

    EXPECT_EQ(FKForm->Step, 0);
    // Disks are counted from 1, as are DirName and the first index of SubDirName. Subfolders and
    // DiskIcons are counted from 0, so disk 1 has the icon DiskIcons[0].
    EXPECT_EQ(FKForm->CurDisk, 1);
    EXPECT_TRUE(ContinueCopy);
    // No printer list is offered when LIST is 0, so the INF counts as chosen at once and the disks
    // are read in the same pass.
    EXPECT_TRUE(FKForm->InfChosen);
    EXPECT_EQ(FKForm->ListCount, 0);
    EXPECT_EQ(FKForm->LangIndex, 6);
    EXPECT_FALSE(FKForm->JapaneseMode);
    EXPECT_TRUE(FKForm->FDSizeFree);
    EXPECT_TRUE(FKForm->Is144Machine);
    EXPECT_EQ(text(FKForm->PrinterName), L"KAVRO PRINTER");
    EXPECT_EQ(text(FKForm->ProgramDir), cd.path() + L"\\");
    EXPECT_EQ(text(FKForm->MultiInfPath), cd.file(L"FLOPKIT.INF"));
    EXPECT_EQ(FKForm->DriveBuf[0], '\0');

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
    // The icons stand 22 pixels apart, at 120, 142 and 164, but each control is 25 wide, so
    // neighbours overlap by 3 pixels. The pictures themselves are only 15 wide and leave a gap of
    // 7 between them.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const cl::TImage* icon = FKForm->DiskIcons[i];
        EXPECT_EQ(icon->Parent(), FKForm->Panel1);
        EXPECT_EQ(icon->Left(), 120 + 22 * i);
        EXPECT_EQ(icon->Top(), 48);
        EXPECT_EQ(icon->Width(), 25);
        EXPECT_EQ(icon->Height(), 25);
        EXPECT_EQ(icon->Picture().width(), 15);
        EXPECT_EQ(icon->Picture().height(), 15);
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
    EXPECT_EQ(FKForm->Panel1->Width(), 527);
    EXPECT_EQ(FKForm->Panel1->Height(), 219);
    // The picture stores and working lists lie below the client area.
    for (const cl::TControl* hidden :
         std::initializer_list<const cl::TControl*>{FKForm->imgFDOver, FKForm->imgFDWriteP, FKForm->imgFD,
                                                    FKForm->imgCD, FKForm->imgCNG, FKForm->imgFDin,
                                                    FKForm->imgREQ, FKForm->imgHold, FKForm->lblHold,
                                                    FKForm->imgSFD, FKForm->imgSFDg, FKForm->dlbCDROM,
                                                    FKForm->flbCDROM})
        EXPECT_GE(hidden->Top(), 224) << hidden->name();
    // One row per image control: the picture it must hold after start-up and that picture's own
    // size, which is independent of the size of the control.
    struct Store {
        const cl::TImage* image;
        const wchar_t* picture;
        int width, height;
    };
    // imgInf is the visible picture and imgREQ one of the stores below the client area. Both must
    // hold STATE_REQ here, since the first screen shows the picture of that store.
    for (const Store& s : {Store{FKForm->imgFDOver, L"STATE_FDOVER", 80, 100},
                           Store{FKForm->imgFDWriteP, L"STATE_FDWRITEP", 80, 100},
                           Store{FKForm->imgFD, L"STATE_FD", 80, 100}, Store{FKForm->imgCD, L"STATE_CD", 80, 100},
                           Store{FKForm->imgCNG, L"STATE_CNG", 80, 100},
                           Store{FKForm->imgFDin, L"STATE_FDIN", 80, 100},
                           Store{FKForm->imgREQ, L"STATE_REQ", 80, 100}, Store{FKForm->imgInf, L"STATE_REQ", 80, 100},
                           Store{FKForm->imgSFD, L"DISK", 15, 15}, Store{FKForm->imgSFDg, L"DISK_GREY", 15, 15},
                           Store{FKForm->Image1, L"LOGO", 85, 24}}) {
        SCOPED_TRACE(s.image->name());
        EXPECT_EQ(picture(s.image), s.picture);
        EXPECT_EQ(s.image->Picture().width(), s.width);
        EXPECT_EQ(s.image->Picture().height(), s.height);
    }
    // imgDebug has no picture, so nothing on the screen marks the place that reacts to the double
    // click tested at the end.
    EXPECT_TRUE(FKForm->imgHold->Picture().empty());
    EXPECT_TRUE(FKForm->imgDebug->Picture().empty());
    // Texts keep their own fonts; the version label is small.
    EXPECT_EQ(text(FKForm->lblMes->Font.name()), L"Arial");
    EXPECT_EQ(FKForm->lblMes->Font.height(), 13);
    EXPECT_EQ(FKForm->lblSFile->Font.height(), 12);
    EXPECT_EQ(FKForm->lblVer->Font.height(), 10);
    EXPECT_EQ(FKForm->btbOK->Font.height(), 12);
    EXPECT_EQ(FKForm->btnErr->Font.height(), 13);
    EXPECT_FALSE(FKForm->cmbFDDrive->TabStop());
    EXPECT_EQ(FKForm->btbOK->TabOrder(), 1);
}

// A DIR value is "folder,count,subfolder,...". The count, not the number of names present, decides
// how many subfolders are read.
TEST_F(Startup, DirValuesGiveFolderCountAndSubfolders)
{
    struct Case {
        const char* value;
        const wchar_t* folder;
        int count;
        std::vector<std::wstring> subfolders;  // SubDirName[1][0..6]
    };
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
        // Disks=1 limits the read to DIR1. The other DIR keys stay in the INF and must have no
        // effect.
        writeInf(editedInf(CompleteInf, {"Disks=1", std::string("DIR1=") + c.value}));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        ASSERT_EQ(FKForm->DiskCount, 1);
        EXPECT_EQ(text(FKForm->DirName[1]), c.folder);
        EXPECT_EQ(FKForm->SubDirCount[1], c.count);
        // All seven slots are compared, with an empty text expected after the listed ones, so a
        // name read beyond the count would be noticed.
        for (std::size_t j = 0; j < 7; ++j)
            EXPECT_EQ(text(FKForm->SubDirName[1][j]), j < c.subfolders.size() ? c.subfolders[j] : L"") << j;
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, WithoutAnyInfEveryValueTakesItsDefault)
{
    start();

    // An ASSERT, because the next lines index boxes[0]. The count also says that the missing file
    // is reported once, however many keys fail to be read from it.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UnreadableInfText);
    EXPECT_EQ(boxes[0].caption, UnreadableInfCaption);
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(FKForm->Panel1->Color(), cl::clBlack);
    // With no file each read falls back to its default, which colours the label just as a single
    // missing key would.
    EXPECT_EQ(FKForm->lblVer->Font.color(), cl::clNavy);
    EXPECT_EQ(text(FKForm->lblVer), L"Version 1.30");
    EXPECT_EQ(text(FKForm->PrinterName), L"KAVRO PRINTER");
    EXPECT_EQ(FKForm->LangIndex, 6);
    EXPECT_FALSE(FKForm->JapaneseMode);
    EXPECT_TRUE(FKForm->FDSizeFree);
    EXPECT_TRUE(FKForm->InfChosen) << "no printer list";
    // The default count of 0 lies outside 1 to 5, yet start-up goes on: it creates no icons and
    // still sets the texts.
    EXPECT_EQ(FKForm->DiskCount, 0);
    EXPECT_EQ(text(FKForm->DirName[1]), L"") << "no DIR key is read";
    EXPECT_TRUE(iconPictures().empty());
    // Start-up ran to its end: English texts, the empty number word.
    EXPECT_EQ(text(FKForm->lblMes), SelectDriveEnglish);
    EXPECT_EQ(text(FKForm->lblReq), DisksNeededEnglish);
    EXPECT_TRUE(topmost());
}

// Missing and empty are different cases: a missing key gives the caller's default, an empty one
// gives "0". Both turn the label navy.
TEST_F(Startup, AMissingOrEmptyValueTurnsTheVersionLabelNavy)
{
    struct Case {
        std::vector<std::string> edits;
        bool navy;
        const wchar_t* printer;
    };
    // The default printer name equals the one in the INF, so with "-Name" only the colour shows
    // that the key was gone. "LIST=" reads as "0", which converts to "no list", and the three
    // disks are still read. The last row moves DIR2 to the end of the INF and stays black: the
    // order of the keys does not matter.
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
        SCOPED_TRACE(c.edits.empty() ? "complete" : c.edits[0]);
        writeInf(editedInf(CompleteInf, c.edits));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        EXPECT_EQ(FKForm->lblVer->Font.color(), c.navy ? cl::clNavy : cl::clBlack);
        EXPECT_EQ(text(FKForm->PrinterName), c.printer);
        EXPECT_EQ(FKForm->DiskCount, 3);
        cl::Application().DestroyForms();
    }
}

// An INF whose language sections tell apart which one the disks came from.
const char* const SectionsInf =
    "[Printer]\r\nName=P\r\n"
    "[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
    "[Multi]\r\nLIST=0\r\n"
    "[EN]\r\nDisks=1\r\nDIR1=ENGLISH,0\r\n"
    "[FR]\r\nDisks=2\r\nDIR1=FRENCH,0\r\nDIR2=FRENCH2,0\r\n"
    "[DE]\r\nDisks=3\r\nDIR1=GERMAN,0\r\nDIR2=GERMAN2,0\r\nDIR3=GERMAN3,0\r\n"
    "[JP]\r\nDisks=4\r\nDIR1=JAPANESE,0\r\nDIR2=J2,0\r\nDIR3=J3,0\r\nDIR4=J4,0\r\n";

// The folder in DIR1 is different in each section of SectionsInf, so DirName[1] tells which
// section was read, independently of the language of the texts.
TEST_F(Startup, LanguageLocksChooseSectionTextsAndVersion)
{
    struct Case {
        const wchar_t* windows;
        const char* enLock;
        const char* jpLock;
        int langIndex;
        bool japanese;
        const wchar_t* version;
        const wchar_t* firstFolder;
    };
    // JPLock wins over ENLock when both are "yes", and either one wins over the Windows setting.
    // The lock value is compared without regard to case but as a whole: "Yes" locks, "YESS" and
    // "Y" do not. The version carries an E or a J only when a lock is on, so French by the Windows
    // setting has no letter.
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
        // Narrows the wide language code character by character for the trace. The fixed length of
        // 3 holds because each code in the table has three ASCII letters.
        SCOPED_TRACE(testing::Message() << "sLanguage " << std::string(c.windows, c.windows + 3) << " ENLock "
                                        << c.enLock << " JPLock " << c.jpLock);
        // The language must be set before start(), since start-up reads it once to choose the
        // section and the texts.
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
    writeInf(editedInf(SectionsInf, {"JPLock=yes"}));
    start();

    EXPECT_EQ(text(FKForm->lblMes), L"コピー先のフロッピーディスクドライブを選択してください。");
    // The count comes from [JP], the only section with four disks, and is written with the
    // full-width digit of the Japanese row. The 1.44MB is filled in from FDTypeText.
    EXPECT_EQ(text(FKForm->lblReq), L"４枚のフォーマット済み 1.44MBフロッピーディスクが必要です。");
    EXPECT_EQ(text(FKForm->btbBack), L"< 戻る");
    EXPECT_EQ(text(FKForm->btnHelp), L"ﾍﾙﾌﾟ");
    // This caption is English in the Japanese row too, which fits its label keeping Arial below.
    EXPECT_EQ(text(FKForm->lblCSF), L"Source file:");
    EXPECT_EQ(text(FKForm->TitleText), L"ドライバディスク作成ユーティリティ");
    EXPECT_EQ(text(FKForm->QuitText), L"終了");
    EXPECT_STREQ(FKForm->HelpText1, "");
    EXPECT_EQ(text(FKForm->FDTypeText), L"1.44MB");

    // The two lists together separate the controls whose font name is switched from those that
    // must keep the design font. A control that is to show Japanese text belongs in the first
    // list.
    for (const cl::TControl* c : std::initializer_list<const cl::TControl*>{
             FKForm->Panel1, FKForm->lblMes, FKForm->lblNote, FKForm->lblReq, FKForm->btbBack, FKForm->btbOK,
             FKForm->btbCopy, FKForm->btbCan, FKForm->btnErr, FKForm->btnHelp})
        EXPECT_EQ(text(c->Font.name()), JapaneseFont) << c->name();
    for (const cl::TControl* c : std::initializer_list<const cl::TControl*>{
             FKForm->lblCSF, FKForm->lblDSF, FKForm->lblSFile, FKForm->lblDFile, FKForm->lblVer, FKForm->cmbFDDrive})
        EXPECT_EQ(text(c->Font.name()), L"Arial") << c->name();
    // Only the name changes.
    EXPECT_TRUE(FKForm->lblMes->Font.bold());
    EXPECT_EQ(FKForm->lblMes->Font.color(), cl::clBlack);
    EXPECT_EQ(FKForm->lblReq->Font.color(), cl::clRed);
    EXPECT_EQ(FKForm->lblNote->Font.color(), cl::clNavy);
}

TEST_F(Startup, FloppySizeRuleAndTypeText)
{
    struct Case {
        const char* jpLock;
        const char* fdSize;
        bool free;
        const wchar_t* typeText;
    };
    // FDSize is compared as text: "720" fixes the size, while "0720", although the same number,
    // counts as free, as does "1440". A fixed size gives "2DD" in either language. A free size
    // gives "1.44MB" under the Japanese lock and an empty text otherwise.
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

// A count from 1 to 5 is taken from the section of the language. Any other count sends the read to
// [EN], and if that one is out of range too, the box appears but the count is kept.
TEST_F(Startup, ADiskCountOutsideOneToFiveIsReadAgainFromEnglish)
{
    struct Case {
        const char* what;
        std::string inf;
        int diskCount;
        bool box;
        const wchar_t* firstFolder;
        int icons;
    };
    // Holds no language section, so each case states exactly which sections exist and what they
    // contain.
    const std::string head = "[Printer]\r\nName=P\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
                             "[Multi]\r\nLIST=0\r\n";
    // dirs("EN", 2) gives "DIR1=EN1,0" and "DIR2=EN2,0", each with its line break. The prefix
    // shows the section a folder came from and the number shows its key.
    auto dirs = [](const char* prefix, int n) {
        std::string out;
        for (int i = 1; i <= n; ++i) out += "DIR" + std::to_string(i) + "=" + prefix + std::to_string(i) + ",0\r\n";
        return out;
    };
    // 65537 is cut to 16 bits, 65537 - 65536 = 1, and so passes as one disk from [FR]. With 6 in
    // both sections there is a box, yet all six disks are read and get icons. With 9 the count
    // stays 9, but only seven keys are read and seven icons made. With 0 or -1 in both, no DIR key
    // is read although [EN] has two.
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
    // French makes the section of the language differ from the fallback; with English as the
    // setting the second read would look the same as the first.
    language.set(L"FRA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes are collected across the rounds of a test, and some cases check for exactly one,
        // so the list is emptied before each start.
        boxes.clear();
        writeInf(c.inf);
        start();
        EXPECT_EQ(FKForm->DiskCount, c.diskCount);
        EXPECT_EQ(text(FKForm->DirName[1]), c.firstFolder);
        EXPECT_EQ(iconPictures().size(), static_cast<std::size_t>(c.icons));
        // Checks the last disk that has an icon. In the case "9 in both" the prefix is "EN" and
        // DirName[7] must be "EN7". The guard keeps counts of 0 and -1 away, for which there is no
        // last disk.
        if (c.icons > 0) {
            // Every DIR key from the section of the first: the last one read too.
            const std::wstring prefix = std::wstring(c.firstFolder).substr(0, 2);
            EXPECT_EQ(text(FKForm->DirName[c.icons]), prefix + std::to_wstring(c.icons));
        }
        EXPECT_EQ(FKForm->LangIndex, 1) << "the texts stay French";
        EXPECT_EQ(text(FKForm->lblMes), L"Sélectionnez le lecteur de disquette destination.");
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
    // Needed before back(), which is undefined on an empty vector. A failing ASSERT leaves only
    // this helper, so the calling test goes on.
    ASSERT_FALSE(boxes.empty());
    // The library adds the Japanese full stop to the exception's message, so callers pass the
    // message without it.
    EXPECT_EQ(boxes.back().text, message + L"。");
    EXPECT_EQ(boxes.back().caption, L"KAVRO FD Creation Utility");
    EXPECT_EQ(boxes.back().flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
    // The design text of this label equals the English start-up text, so it cannot show that
    // start-up stopped. The labels after it can: "Very Sorry." is replaced in a complete start-up,
    // and "Next  >" has two blanks where the English text has one.
    EXPECT_EQ(text(FKForm->lblMes), L"Select a destination floppy drive to copy to.");
    EXPECT_EQ(text(FKForm->lblReq), L"Very Sorry.");
    EXPECT_EQ(text(FKForm->lblNote), L"Please Quit.");
    EXPECT_EQ(text(FKForm->btbOK), L"Next  >");
    EXPECT_EQ(text(FKForm->btnHelp), L"Help");
    EXPECT_EQ(text(FKForm->btbCan), L"Quit");
    // The message slots are still empty because the INF is read before the language texts are set;
    // an error during the read leaves the later steps undone.
    EXPECT_EQ(text(FKForm->MsgSelectDrive), L"");
    EXPECT_EQ(text(FKForm->TitleText), L"");
    EXPECT_STREQ(FKForm->HelpText1, "");
    EXPECT_EQ(FKForm->DiskIcons[0], nullptr);
    EXPECT_EQ((GetWindowLongW(FKForm->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST), 0);
}

// The read of DIR2 gives its default "EN", which has no comma. Its first field is the whole "EN"
// and becomes the folder name, its second is empty, and converting that empty text to a number
// raises the error. Disk 1 was read before and keeps its values.
TEST_F(Startup, AMissingDirKeyTurnsTheLabelNavyThenFailsToConvert)
{
    writeInf(editedInf(CompleteInf, {"-DIR2"}));
    start();
    expectStoppedStartUp(boxes, L"'' は有効な整数ではありません");
    EXPECT_EQ(FKForm->DiskCount, 3);
    EXPECT_EQ(text(FKForm->DirName[1]), L"DISK1");
    EXPECT_EQ(text(FKForm->DirName[2]), L"EN") << "the whole value stays";
    EXPECT_EQ(FKForm->lblVer->Font.color(), cl::clNavy);
    EXPECT_EQ(text(FKForm->lblVer), L"Version 1.30");
}

TEST_F(Startup, ConversionErrorsEndStartUpWhereTheyHappen)
{
    struct Case {
        std::vector<std::string> edits;
        const wchar_t* message;
    };
    // "2 " keeps its blank because the profile read trims the ends of the whole value, not of a
    // field inside it. 4294967296 is 2 to the power of 32 and too large for the conversion, so it
    // fails, whereas a number that converts but exceeds 16 bits is cut without an error.
    const Case cases[] = {
        {{"DIR1=DISK1,2 ,WIN31,WIN95"}, L"'2 ' は有効な整数ではありません"},
        {{"DIR1=DISK1"}, L"'' は有効な整数ではありません"},
        {{"Disks=three"}, L"'three' は有効な整数ではありません"},
        {{"Disks=4294967296"}, L"'4294967296' は有効な整数ではありません"},
        {{"LIST=none"}, L"'none' は有効な整数ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits[0]);
        // The helper looks at the last box, so one left from the previous case could hide that
        // this case showed none.
        boxes.clear();
        writeInf(editedInf(CompleteInf, c.edits));
        start();
        expectStoppedStartUp(boxes, c.message);
        cl::Application().DestroyForms();
    }
    // LIST failed before the list's path was kept.
    writeInf(editedInf(CompleteInf, {"LIST=none"}));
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
    // Any LIST value other than 0 counts as a printer list, -1 included. The value is cut to 16
    // bits first: 65536 becomes 0, so there is no list and the disks are read.
    const Case cases[] = {{"2", true, 2}, {"-1", true, -1}, {"65536", false, 0}, {"0", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        writeInf(editedInf(CompleteInf, {std::string("LIST=") + c.list}));
        start();
        EXPECT_TRUE(boxes.empty()) << lastBox().text;
        EXPECT_EQ(FKForm->InfChosen, !c.choice);
        EXPECT_EQ(FKForm->ListCount, c.listCount);
        // The path is kept whether or not there is a list. It stays empty only when converting
        // LIST fails.
        EXPECT_EQ(text(FKForm->MultiInfPath), cd.file(L"FLOPKIT.INF"));
        if (c.choice) {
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

// The list INF locks Japanese, the chosen INF does not. The test fixes which values the second
// read renews (section, printer, disks, LangIndex) and which it leaves from the first (texts,
// font, JapaneseMode, version).
TEST_F(Startup, TheSecondReadAfterAPrinterChoiceKeepsTheFirstTextsAndLock)
{
    language.set(L"DEU");
    // No DIR keys are needed here: LIST=1 ends the first read before the disks.
    writeInf("[Printer]\r\nName=LIST PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=yes\r\nFDSize=FREE\r\n"
             "[Multi]\r\nLIST=1\r\nITEM1=Second,CHOSEN.INF\r\n");
    // LIST=5 is there to be ignored; ListCount would change from 1 to 5 if [Multi] were read
    // again. [DE] and [JP] have different disk counts, so the count alone shows which section was
    // used.
    writeFile(L"CHOSEN.INF", "[Printer]\r\nName=CHOSEN\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
                          "[Multi]\r\nLIST=5\r\n"
                          "[DE]\r\nDisks=2\r\nDIR1=DE1,0\r\nDIR2=DE2,0\r\n[JP]\r\nDisks=1\r\nDIR1=JP1,0\r\n");
    start();
    ASSERT_FALSE(FKForm->InfChosen);
    EXPECT_EQ(FKForm->LangIndex, 0);
    EXPECT_EQ(FKForm->DiskCount, 0);
    const std::wstring listPath = text(FKForm->MultiInfPath);

    // What the show handler does after the choice.
    FKForm->InfName = cl::ShortString("CHOSEN.INF");
    // Must be set before ReadPrinterInfo(), because it is what makes the read skip [Multi] and go
    // on to the disks. The message and the icons come afterwards, since both need the new
    // DiskCount.
    FKForm->InfChosen = true;
    FKForm->ReadPrinterInfo();
    FKForm->ShowDisksNeeded();
    FKForm->CreateDiskIcons();

    EXPECT_TRUE(boxes.empty()) << lastBox().text;
    EXPECT_EQ(FKForm->LangIndex, 2) << "back to the Windows setting";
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
    EXPECT_EQ(text(FKForm->lblMes->Font.name()), JapaneseFont);
}

TEST_F(Startup, CommandLineSwitchLanguageAndInf)
{
    struct Case {
        const wchar_t* arguments;
        bool back;
        const wchar_t* overrideCode;  // empty: no override
        const wchar_t* infName;
        bool infChosen;
        int langIndex;
    };
    // The first character of the first argument is dropped whatever it is, and the next two, in
    // upper case, are the language code: "xFR" gives FR, "/BACKUP" gives BA. A code without a row
    // of its own, JP included, still counts as an override but gives English. Only the exact word
    // BACK sets BackMode, and what follows it is ignored. An INF name is taken only when there are
    // exactly two arguments. Quotes are ordinary characters, so the quoted "/FR" gives the code
    // "/F".
    const Case cases[] = {
        {L"", false, L"", L"FLOPKIT.INF", false, 6},
        {L"/BACK", true, L"", L"FLOPKIT.INF", false, 6},
        {L"/back", true, L"", L"FLOPKIT.INF", false, 6},
        {L"/BACK printer.inf", true, L"", L"FLOPKIT.INF", false, 6},
        {L"/BACKUP", false, L"BA", L"FLOPKIT.INF", false, 6},
        {L"/FR", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"-fr", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"xFR", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"/FRENCH", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"/F", false, L"F", L"FLOPKIT.INF", false, 6},
        {L"/JP", false, L"JP", L"FLOPKIT.INF", false, 6},
        {L"/XX", false, L"XX", L"FLOPKIT.INF", false, 6},
        {L"/it printer.inf", false, L"IT", L"PRINTER.INF", true, 3},
        {L"  /pt\t\tprinter.inf  ", false, L"PT", L"PRINTER.INF", true, 4},
        {L"/FR a.inf b", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"X printer.inf", false, L"", L"PRINTER.INF", true, 6},
        {L"\"/FR\" printer.inf", false, L"/F", L"PRINTER.INF", true, 6},
    };
    // A printer list in FLOPKIT.INF: only a named INF skips the choice.
    writeInf(editedInf(CompleteInf, {"LIST=1"}));
    // This INF has no printer list, so the disks are read in one pass when it is named. A
    // DiskCount of 3 therefore shows that the named file was used, and 0 that start-up stopped at
    // the list of FLOPKIT.INF.
    writeFile(L"PRINTER.INF", CompleteInf);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments [" << testing_support::toUtf8(c.arguments) << "]");
        start(c.arguments);
        EXPECT_EQ(FKForm->BackMode, c.back);
        // There is an override exactly when the code is not empty. The single letter "X" leaves no
        // code once its first character is dropped.
        EXPECT_EQ(FKForm->LangOverride, *c.overrideCode != 0);
        EXPECT_EQ(text(FKForm->LangOverrideCode), c.overrideCode);
        EXPECT_EQ(text(FKForm->InfName), c.infName);
        EXPECT_EQ(FKForm->InfChosen, c.infChosen);
        EXPECT_EQ(FKForm->LangIndex, c.langIndex);
        EXPECT_EQ(FKForm->DiskCount, c.infChosen ? 3 : 0);
        FKForm->BackMode = false;
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, TheLanguageOverrideChangesTheTextsButNotTheSection)
{
    struct Case {
        const wchar_t* arguments;
        int langIndex;
        const wchar_t* selectDrive;
    };
    // All three rows must find the [DE] disks. "/JP" and the empty command line differ only in the
    // texts: an unsupported override gives English rather than falling back to the German of
    // Windows.
    const Case cases[] = {
        {L"/FR", 1, L"Sélectionnez le lecteur de disquette destination."},
        {L"/JP", 6, L"Select a destination floppy drive to copy to."},
        {L"", 2, L"Wählen Sie das Diskettenlaufwerk aus, auf das Sie kopieren wollen."},
    };
    language.set(L"DEU");
    writeInf(SectionsInf);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.arguments));
        start(c.arguments);
        EXPECT_EQ(FKForm->LangIndex, c.langIndex);
        EXPECT_EQ(text(FKForm->lblMes), c.selectDrive);
        EXPECT_EQ(text(FKForm->DirName[1]), L"GERMAN") << "the disks of the Windows setting";
        EXPECT_EQ(FKForm->DiskCount, 3);
        cl::Application().DestroyForms();
    }
}

// One form serves all cases, because the function is called directly and reads the setting afresh
// at each call.
TEST_F(Startup, TheWindowsLanguageSettingGivesCodeAndIndex)
{
    struct Case {
        const wchar_t* setting;  // nullptr: no value at all
        const wchar_t* code;
        int index;
    };
    // The whole setting is compared without regard to case: "CATALAN" and "F" do not match
    // although they begin alike. "EUQ" and "cat" share the Spanish row. "JPN" gives English, since
    // only the lock chooses Japanese.
    const Case cases[] = {
        {L"ENU", L"EN", 6}, {L"fra", L"FR", 1}, {L"DEU", L"DE", 2}, {L"ItA", L"IT", 3}, {L"PTB", L"PT", 4},
        {L"ESN", L"ES", 5}, {L"EUQ", L"ES", 5}, {L"cat", L"ES", 5},  {L"JPN", L"EN", 6}, {L"", L"EN", 6},
        {L"F", L"EN", 6},   {nullptr, L"EN", 6}, {L"CATALAN", L"EN", 6},
    };
    writeInf(CompleteInf);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? testing_support::toUtf8(c.setting) : "missing");
        // A value that does not exist is a different case from an empty one, so nullptr removes it
        // instead of setting "". Both must end in English.
        if (c.setting) language.set(c.setting);
        else language.remove();
        // This call also sets LangIndex, so the check of the index has to come after it.
        EXPECT_EQ(text(FKForm->ReadWindowsLanguage()), c.code);
        EXPECT_EQ(FKForm->LangIndex, c.index);
    }
}

TEST_F(Startup, TheDriveListHoldsTheRemovableDrives)
{
    // The test environment's A: and B: are floppy drives; C: and Z: are not.
    writeInf(CompleteInf);
    start();
    // An ASSERT, so that items 0 and 1 are not asked for when the list is shorter.
    ASSERT_EQ(FKForm->cmbFDDrive->itemCount(), 2);
    EXPECT_EQ(text(FKForm->cmbFDDrive->item(0)), L"A:");
    EXPECT_EQ(text(FKForm->cmbFDDrive->item(1)), L"B:");
    EXPECT_EQ(FKForm->cmbFDDrive->ItemIndex(), 0);
}

TEST_F(Startup, OverlongInfPathsAndNamesAreRefused)
{
    // The folder of the CD and a name that together pass 255 bytes.
    const std::wstring name(256 - (cd.path().size() + 1), L'x');
    // The name is sized so that folder, backslash and name make 256 characters; substr(1) and
    // substr(2) below bring that to 255 and 254. "/FR" is needed because only a second argument is
    // taken as an INF name. The message shows the name in capitals, as the command line stores it.
    start(L"/FR " + name);
    expectStoppedStartUp(boxes, L"INF ファイルのパスが長すぎます (255 バイトまで): " + cd.path() + L"\\" +
                                    std::wstring(name.size(), L'X'));
    cl::Application().DestroyForms();

    // 255 bytes fit the path but not the profile read's buffer.
    boxes.clear();
    start(L"/FR " + name.substr(1));
    expectStoppedStartUp(boxes, L"ファイル名が長すぎます (254 文字まで)");
    cl::Application().DestroyForms();

    // 254 fit, and name a missing file.
    boxes.clear();
    start(L"/FR " + name.substr(2));
    // At 254 the length limits are passed and the usual box for an unreadable INF appears, not the
    // library's error box. Start-up goes on with defaults.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UnreadableInfText);
}

TEST_F(Startup, ReadInfStringRules)
{
    writeInf(CompleteInf + std::string("[Extra]\r\nEmpty=\r\nValue= spaced value \r\n"));
    start();
    // The full path that start-up kept. ReadInfString needs a folder in the path: the same file by
    // its bare name gives the default.
    const cl::ShortString inf = FKForm->MultiInfPath;
    struct Case {
        cl::ShortString file;
        const char* section;
        const char* key;
        const char* fallback;
        const wchar_t* result;
        bool navy;
    };
    // Section and key are found without regard to case. "0" stands for an empty result, whether
    // the value in the file is empty or the key is missing and the default is empty, so a caller
    // never gets an empty text in these cases.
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
        // A successful read leaves the label's colour alone, so without this reset the navy of an
        // earlier case would carry over to the next.
        FKForm->lblVer->Font.setColor(cl::clBlack);
        EXPECT_EQ(text(ReadInfString(c.file, c.section, c.key, c.fallback)), c.result);
        EXPECT_EQ(FKForm->lblVer->Font.color(), c.navy ? cl::clNavy : cl::clBlack);
    }

    // Over 254 characters is refused, not cut.
    const cl::ShortString fits(std::string(254, 'k'));
    const cl::ShortString tooLong(std::string(255, 'k'));
    // A key of 254 characters is accepted. It does not exist in the INF, so the read just returns
    // the default.
    EXPECT_NO_THROW(ReadInfString(inf, "Printer", fits, "D"));
    EXPECT_THROW(ReadInfString(inf, "Printer", tooLong, "D"), cl::Exception);
    EXPECT_THROW(ReadInfString(inf, tooLong, "Name", "D"), cl::Exception);
    EXPECT_THROW(ReadInfString(inf, "Printer", "Missing", tooLong), cl::Exception);
    // The limit holds for each text on its own, and for the file as well: "C:\" is 3 characters,
    // and with 252 more the path has 255.
    EXPECT_THROW(ReadInfString(cl::ShortString("C:\\" + std::string(252, 'f')), "Printer", "Name", "D"),
                 cl::Exception);
}

TEST(GetListField, FieldsAreTakenUnchanged)
{
    struct Case {
        const char* value;
        int field;
        const char* result;
    };
    // Fields are counted from 0. A field that does not exist, a negative number and an empty field
    // all give an empty text, so a caller cannot tell them apart. A closing comma, as in "a,b,",
    // opens one more empty field. Blanks are kept: field 1 of " a , b " is " b ".
    const Case cases[] = {
        {"KAVRO Nimbra,flopkit.inf", 0, "KAVRO Nimbra"}, {"KAVRO Nimbra,flopkit.inf", 1, "flopkit.inf"},
        {"KAVRO Nimbra,flopkit.inf", 2, ""},             {"a,,c", 1, ""},
        {"a,,c", 2, "c"},                                {"whole", 0, "whole"},
        {"whole", 1, ""},                                {" a , b ", 1, " b "},
        {"", 0, ""},                                     {",", 0, ""},
        {",", 1, ""},                                    {"a,b,", 2, ""},
        {"a,b", -1, ""},                                 {"a,b,c,d,e,f,g,h,i", 8, "i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.value << "] field " << c.field);
        EXPECT_EQ(GetListField(cl::ShortString(c.value), static_cast<std::int16_t>(c.field)).bytes(), c.result);
    }
    // A Shift-JIS name keeps its bytes.
    const cl::ShortString japanese("\x83\x76\x83\x8A\x83\x93\x83\x5E,A.INF", cl::CodePage::Japanese);
    // Splitting on the comma byte is possible because a comma cannot be the second byte of a
    // Shift-JIS character. The code page must pass to the piece as well, or toWide() could not
    // turn its bytes back into the same text.
    EXPECT_EQ(GetListField(japanese, 0).toWide(), L"プリンタ");
    EXPECT_EQ(GetListField(japanese, 1).toWide(), L"A.INF");
}

TEST(TickReadings, OnlyACounterThatReadsZeroEveryTimeIsStopped)
{
    struct Case {
        std::array<std::uint64_t, 6> readings;
        bool running;
    };
    // A single reading other than zero is enough, even if all six are equal: the readings may
    // follow each other faster than the counter moves. The whole 64-bit value counts, so 256, with
    // a low byte of 0, and 0x100000000, with its low 32 bits 0, are both running.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, false},
        {{0, 0, 0, 0, 0, 1}, true},
        {{256, 256, 256, 256, 256, 256}, true},  // a low byte of 0 on a running counter
        {{0x100000000ull, 0x100000000ull, 0x100000000ull, 0x100000000ull, 0x100000000ull, 0x100000000ull}, true},
        {{17, 17, 17, 17, 17, 18}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(TickReadingsShowRunningTimer(c.readings), c.running);
    // Uses the real counter of the machine running the tests, unlike the fixed readings above.
    EXPECT_TRUE(IsBiosTimerRunning()) << "this machine's counter runs";
}

TEST_F(Startup, EveryLanguageIndexChoosesItsRow)
{
    struct Case {
        int index;
        const wchar_t* selectDrive;
        const wchar_t* quit;
        int helpParagraphs;
        const wchar_t* title;
    };
    // Row 0 is Japanese and row 6 English. Indexes outside the table, whether 7, 100 or -1, must
    // give the English row.
    const Case cases[] = {
        {0, L"コピー先のフロッピーディスクドライブを選択してください。", L"終了", 0, L"ドライバディスク作成ユーティリティ"},
        {1, L"Sélectionnez le lecteur de disquette destination.", L"Quitter", 3, L"Génération de disquettes"},
        {2, L"Wählen Sie das Diskettenlaufwerk aus, auf das Sie kopieren wollen.", L"Verlassen", 3,
         L"Utility zum Erstellen einer Druckertreiberdiskette"},
        {3, L"Selezionate un drive per floppy disk su cui copiare.", L"Esce", 2,
         L"Utility di creazione del disco del driver"},
        {4, L"Seleccione a unidade de destino para onde quer copiar.", L"Sair", 2,
         L"Utilitário de criação da disquete do controlador"},
        {5, L"Seleccione la unidad de disco destino.", L"Salir", 2, L"Utilidad de creación de disquetes"},
        {6, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
        {7, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
        {100, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
        {-1, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        writeInf(CompleteInf);
        start();
        // Called directly after a normal start, so rows are reached that no command line or
        // setting leads to, such as 100 and -1.
        FKForm->SetLanguageTexts(static_cast<std::int16_t>(c.index));
        EXPECT_EQ(text(FKForm->MsgSelectDrive), c.selectDrive);
        EXPECT_EQ(text(FKForm->btbCan), c.quit);
        EXPECT_EQ(text(FKForm->TitleText), c.title);
        const char* help[] = {FKForm->HelpText1, FKForm->HelpText2, FKForm->HelpText3};
        // Index i stands for HelpText i + 1. With two paragraphs HelpText2 must be filled and
        // HelpText3 empty; with none, both must be empty.
        for (int i = 1; i < 3; ++i) EXPECT_EQ(*help[i] != 0, i < c.helpParagraphs) << "HelpText" << i + 1;
        EXPECT_EQ(text(FKForm->lblCSF), text(FKForm->SourceCaption));
        EXPECT_EQ(text(FKForm->lblDSF), text(FKForm->DestCaption));
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, TheEnglishRowLetterForLetter)
{
    writeInf(CompleteInf);
    start();
    // The patterns are compared with their %s still in place. Their number and order belong to the
    // code that fills them: MsgInsertDisk takes the printer, the disk number and the drive, in
    // that order. A change of wording, even of a blank, has to be made here too.
    const std::pair<cl::ShortString, const wchar_t*> slots[] = {
        {FKForm->MsgSelectDrive, L"Select a destination floppy drive to copy to."},
        {FKForm->MsgDisksNeeded,
         L"%s formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation."},
        {FKForm->MsgInsertDisk,
         L"%s Driver Disk Duplication. Insert the destination Disk %s into floppy drive %s and Select Copy."},
        {FKForm->MsgConfirmQuit, L"Terminate Driver Disk Duplicaton?"},
        {FKForm->MsgCopying, L"Copying in progress. Please wait."},
        {FKForm->MsgIntro, L"If you want to install the printer driver from floppy disks, please use this utility."},
        {FKForm->MsgNoDisk,
         L"Make sure that the floppy disk is inserted in the floppy drive, and verify that the disk has been "
         L"formatted."},
        {FKForm->MsgWriteProtect, L"Floppy disk may be write-protected."},
        {FKForm->MsgNotEmpty,
         L"The diskette contains data . Insert a formatted floppy disk that contains no data and click on Copy."},
        {FKForm->SourceCaption, L"Source file:"},
        {FKForm->DestCaption, L"Destination file:"},
        {FKForm->Trademark,
         L"Windows is a registered trademark of Microsoft Corporation in the U.S. and/or other countries."},
        {FKForm->TitleText, L"Driver Disk Creation Utility"},
        {FKForm->QuitText, L"Quit"},
        {cl::ShortString(FKForm->HelpText1),
         L"After copying the printer software to your disks, insert Disk 1 (containing Setup.exe) into your "
         L"diskette drive."},
        {cl::ShortString(FKForm->HelpText2),
         L"To install the printer software for Windows® 3.1, select Run from Program Manager's File menu and type "
         L"A:Setup.exe. For Windows® 95, click Start, Run, and then type A:Setup.exe."},
        {cl::ShortString(FKForm->HelpText3), L"Follow the on-screen instructions to complete the installation."},
    };
    for (const auto& [slot, expected] : slots) EXPECT_EQ(text(slot), expected);
}

TEST_F(Startup, NumberWordsAndDiskNumbers)
{
    writeInf(CompleteInf);
    start();
    // The rows are in the order of LangIndex, and the inner index is the count minus 1, because
    // the table of the form keeps an empty entry at count 0.
    const std::vector<std::vector<std::wstring>> rows = {
        {L"１", L"２", L"３", L"４", L"５"},         {L"Un", L"Deux", L"Trois", L"Quatre", L"Cinq"},
        {L"eins", L"zwei", L"drei", L"vier", L"fünf"}, {L"uno", L"due", L"tre", L"quattro", L"cinque"},
        {L"um", L"duas", L"Três", L"Quatro", L"Cinco"}, {L"1", L"2", L"3", L"4", L"5"},
        {L"One", L"Two", L"Three", L"Four", L"Five"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        // The empty entries at 0 and 6 let a disk count be used as the index directly. Counts of 0
        // and 6, which start-up can end with, then give a sentence without a count word.
        EXPECT_EQ(text(FKForm->NumberWord[row][0]), L"");
        for (std::size_t count = 1; count <= 5; ++count)
            EXPECT_EQ(text(FKForm->NumberWord[row][count]), rows[row][count - 1]);
        EXPECT_EQ(text(FKForm->NumberWord[row][6]), L"");
    }
    EXPECT_EQ(FKForm->NumberWord[0][1].codePage(), cl::CodePage::Japanese);
    EXPECT_EQ(text(FKForm->DiskNo[0]), L"");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(text(FKForm->DiskNo[i]), std::to_wstring(i));
    // Outside the tables: the empty text.
    EXPECT_EQ(text(FKForm->NumberWordFor(6, 7)), L"");
    // Unlike direct access to the arrays, these functions accept any index. DiskCount can be -1 or
    // 9 after a bad INF, so the message for the disks needed depends on that.
    EXPECT_EQ(text(FKForm->NumberWordFor(6, -1)), L"");
    EXPECT_EQ(text(FKForm->NumberWordFor(7, 1)), L"");
    EXPECT_EQ(text(FKForm->DiskNoFor(7)), L"");
}

TEST_F(Startup, DisksNeededTakesTheFloppyTypeOnlyInJapaneseMode)
{
    writeInf(CompleteInf);
    start();
    FKForm->FDTypeText = cl::ShortString("2DD");
    FKForm->DiskCount = 2;
    // A short pattern shows which argument lands where. Outside Japanese mode only the count word
    // is passed, and the second %s comes out empty.
    FKForm->MsgDisksNeeded = cl::ShortString("%s/%s");
    // LangIndex chooses the row of the count word, while JapaneseMode alone decides about the
    // floppy type. The test sets them against each other in both directions to show that they are
    // independent; they do part after a second read with a Japanese lock.
    FKForm->LangIndex = 0;
    FKForm->ShowDisksNeeded();
    EXPECT_EQ(text(FKForm->lblReq), L"２/") << "the Japanese row's word, one argument";
    FKForm->JapaneseMode = true;
    FKForm->LangIndex = 6;
    FKForm->ShowDisksNeeded();
    EXPECT_EQ(text(FKForm->lblReq), L"Two/2DD");
}

TEST_F(Startup, TheInsertDiskMessageTakesPrinterDiskAndDrive)
{
    writeInf(CompleteInf);
    start();
    FKForm->CurDisk = 2;
    FKForm->Drive = cl::ShortString("B:");
    // Red at first, so that the check at the end shows that the method itself sets the colour back
    // to black.
    FKForm->lblMes->Font.setColor(cl::clRed);
    FKForm->ShowInsertDiskMessage();
    EXPECT_EQ(text(FKForm->lblMes), L"KAVRO PRINTER Driver Disk Duplication. Insert the destination Disk 2 into "
                                    L"floppy drive B: and Select Copy.");
    EXPECT_EQ(FKForm->lblMes->Font.color(), cl::clBlack);
}

// A double click on the imgDebug area turns the borderless window into a dialog with a caption and
// ends its topmost state, while the frame on the screen must not move or change its size.
TEST_F(Startup, TheHiddenSpotGivesTheWindowACaptionBarOnce)
{
    writeInf(CompleteInf);
    startAndShow();
    const HWND before = FKForm->Handle();
    RECT frameBefore{};
    GetWindowRect(before, &frameBefore);

    // A click on the logo does nothing.
    SendMessageW(FKForm->Image1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // Complete the click with its button release, so that a handler acting on either message would
    // have run before the checks.
    SendMessageW(FKForm->Image1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(FKForm->Handle(), before);
    EXPECT_EQ(FKForm->BorderStyle(), cl::bsNone);

    SendMessageW(FKForm->imgDebug->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    // The handle is asked for again because changing the border style may create a new window.
    // SendMessageW returns only after the handler has finished, so the new state is already in
    // place.
    const HWND after = FKForm->Handle();
    EXPECT_EQ(FKForm->BorderStyle(), cl::bsDialog);
    EXPECT_TRUE(GetWindowLongW(after, GWL_STYLE) & WS_CAPTION);
    wchar_t caption[64] = {};
    GetWindowTextW(after, caption, 64);
    EXPECT_STREQ(caption, L"KAVRO Driver Disk Creation Utility");
    EXPECT_FALSE(GetWindowLongW(after, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT frameAfter{};
    GetWindowRect(after, &frameAfter);
    // Position and outer size are compared separately. The outer size stays the same, so the
    // caption bar takes its room from the client area.
    EXPECT_EQ(frameAfter.left, frameBefore.left);
    EXPECT_EQ(frameAfter.top, frameBefore.top);
    EXPECT_EQ(frameAfter.right - frameAfter.left, frameBefore.right - frameBefore.left);
    EXPECT_EQ(frameAfter.bottom - frameAfter.top, frameBefore.bottom - frameBefore.top);
    // The controls must have moved along to the current window; a panel still attached to an old
    // one would be lost with it.
    EXPECT_EQ(GetParent(FKForm->Panel1->Handle()), after);

    // The spot still receives messages after the change. An unchanged handle shows that the window
    // was not built a second time.
    SendMessageW(FKForm->imgDebug->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(FKForm->Handle(), after) << "a further double click changes nothing";
}

}  // namespace
