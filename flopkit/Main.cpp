#include "flopkit/Main.h"

#include "classlib/runtime/CommandLine.h"
#include "classlib/runtime/Convert.h"
#include "classlib/runtime/FileRoutines.h"
#include "classlib/runtime/Format.h"
#include "classlib/runtime/Language.h"
#include "classlib/runtime/LetterCase.h"
#include "classlib/runtime/Paths.h"
#include "classlib/runtime/ProgramStart.h"
#include "classlib/runtime/TextTable.h"
#include "flopkit/DiskTools.h"
#include "flopkit/Help.h"
#include "flopkit/Selptr1.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <utility>

bool ContinueCopy = false;
TFKForm* FKForm = nullptr;

namespace {

using cl::CodePage;

// The tables for seven disks.
constexpr std::int16_t MaxDisks = 7;
constexpr std::int16_t MaxSubDirs = 7;

const char* const VersionText = "Version 1.30";

// The language row of a language index; English for every index but 0 to 5.
const cl::TextTable& LanguageRow(std::int16_t Index)
{
    static const char* const rows[] = {"TEXTS_JP", "TEXTS_FR", "TEXTS_DE",
                                       "TEXTS_IT", "TEXTS_PT", "TEXTS_ES"};
    return cl::TextTable::resource(Index >= 0 && Index <= 5 ? rows[Index] : "TEXTS_EN");
}

// Two parts of a path joined; cl::Exception rather than a path cut at 255
// bytes, which could name another file.
ShortString JoinedPath(const ShortString& Folder, const ShortString& Name)
{
    if (!ShortString::fits(Folder.joinedLength(Name)))
        throw cl::Exception(L"ファイルのパスが長すぎます (255 バイトまで): " + Folder.toWide() + Name.toWide());
    return Folder + Name;
}

// Marks a copy as running for as long as the scope lasts.
class CopyRunning {
public:
    explicit CopyRunning(bool& Flag) : flag_(Flag) { flag_ = true; }
    ~CopyRunning() { flag_ = false; }
    CopyRunning(const CopyRunning&) = delete;
    CopyRunning& operator=(const CopyRunning&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TFKForm::bindLayout(cl::TLayoutBinder& b)
{
    b.component("Panel1", Panel1);
    b.component("Image1", Image1);
    b.component("Bevel1", Bevel1);
    b.component("imgInf", imgInf);
    b.component("lblMes", lblMes);
    b.component("cmbFDDrive", cmbFDDrive);
    b.component("lblCSF", lblCSF);
    b.component("lblDSF", lblDSF);
    b.component("lblSFile", lblSFile);
    b.component("lblDFile", lblDFile);
    b.component("imgFDOver", imgFDOver);
    b.component("imgFDWriteP", imgFDWriteP);
    b.component("imgFD", imgFD);
    b.component("imgCD", imgCD);
    b.component("imgCNG", imgCNG);
    b.component("btbCan", btbCan);
    b.component("btbOK", btbOK);
    b.component("btbCopy", btbCopy);
    b.component("imgFDin", imgFDin);
    b.component("dlbCDROM", dlbCDROM);
    b.component("flbCDROM", flbCDROM);
    b.component("btbBack", btbBack);
    b.component("imgREQ", imgREQ);
    b.component("lblReq", lblReq);
    b.component("btnHelp", btnHelp);
    b.component("lblNote", lblNote);
    b.component("lblVer", lblVer);
    b.component("btnErr", btnErr);
    b.component("imgHold", imgHold);
    b.component("lblHold", lblHold);
    b.component("Bevel2", Bevel2);
    b.component("Bevel3", Bevel3);
    b.component("imgSFD", imgSFD);
    b.component("imgSFDg", imgSFDg);
    b.component("imgDebug", imgDebug);

    b.handler("FormCreate", this, &TFKForm::FormCreate);
    b.handler("FormShow", this, &TFKForm::FormShow);
    b.handler("FormDestroy", this, &TFKForm::FormDestroy);
    b.handler("Image1Click", this, &TFKForm::Image1Click);
    b.handler("imgDebugDblClick", this, &TFKForm::imgDebugDblClick);
    b.handler("btbOKClick", this, &TFKForm::btbOKClick);
    b.handler("btbBackClick", this, &TFKForm::btbBackClick);
    b.handler("btbCanClick", this, &TFKForm::btbCanClick);
    b.handler("btnErrClick", this, &TFKForm::btnErrClick);
    b.handler("btbCopyClick", this, &TFKForm::btbCopyClick);
    b.handler("btnHelpClick", this, &TFKForm::btnHelpClick);
    b.handler("dlbCDROMChange", this, &TFKForm::dlbCDROMChange);
}

// ---------------------------------------------------------------------------
// Start-up

void TFKForm::FormCreate(cl::TObject*)
{
    DriveBuf.reset(new char[10]());

    DiskCount = 0;
    CurDisk = 1;
    ContinueCopy = true;
    Step = 0;
    JapaneseMode = false;
    InfChosen = false;
    InfName = ShortString("FLOPKIT.INF");
    BackMode = false;
    HelpText1 = HelpText2 = HelpText3 = "";

    ReadCommandLine();
    SetNumberWords();
    FillDriveList();
    SetProgramFolder();

    Is144Machine = IsBiosTimerRunning();
    ReadPrinterInfo();
    SetLanguageTexts(LangIndex);
    ShowDisksNeeded();
    CreateDiskIcons();
    setTopmost(true);
    lblMes->setCaption(MsgSelectDrive);
}

// "/BACK" alone, or a language and an INF file.
void TFKForm::ReadCommandLine()
{
    std::vector<ShortString> args = cl::CommandLineArguments();
    ShortString first = args.empty() ? ShortString() : cl::UpperCase(args[0]);
    if (first == "/BACK") {
        BackMode = true;
    } else {
        LangOverrideCode = first.substr(1, 2);
        LangOverride = !LangOverrideCode.empty();
        if (args.size() == 2) {
            InfChosen = true;
            InfName = cl::UpperCase(args[1]);
        }
    }
}

// The disk numbers, the version, and the number words of every row.
void TFKForm::SetNumberWords()
{
    for (std::int16_t i = 1; i <= 6; ++i) DiskNo[i] = cl::IntToStr(i);
    lblVer->setCaption(VersionText);
    for (std::int16_t row = 0; row <= 6; ++row) {
        const cl::TextTable& texts = LanguageRow(row);
        for (std::int16_t count = 1; count <= 5; ++count) {
            if (const auto* entry = texts.find("NumberWord" + std::to_string(count)))
                NumberWord[row][count] = texts.text(*entry);
        }
    }
}

// Every removable drive, A: to Z:. A letter the system does not have is no
// drive of any type, so only the others are asked (each ask costs).
void TFKForm::FillDriveList()
{
    cmbFDDrive->ClearItems();
    const DWORD present = GetLogicalDrives();
    for (int d = 0; d < 26; ++d) {
        if (present != 0 && !(present & (1u << d))) continue;
        wchar_t root[] = {static_cast<wchar_t>(L'A' + d), L':', L'\\', 0};
        if (GetDriveTypeW(root) == DRIVE_REMOVABLE) {
            char drive[] = {static_cast<char>('A' + d), ':', 0};
            cmbFDDrive->AddItem(ShortString(drive, CodePage::System));
        }
    }
    cmbFDDrive->setItemIndex(0);
}

// The program's own folder, where the INF files and the driver folders are.
void TFKForm::SetProgramFolder()
{
    std::wstring folder = cl::ProgramFolder();
    std::string folderBytes = cl::fromWide(folder, CodePage::System);
    if (!ShortString::fits(folderBytes.size()))
        throw cl::Exception(L"プログラムのフォルダのパスが長すぎます (255 バイトまで): " + folder);
    ProgramDir = ShortString(folderBytes, CodePage::System);
    dlbCDROM->setDirectory(ProgramDir);
}

void TFKForm::FormShow(cl::TObject*)
{
    // Only a printer list still to choose from leaves the INF open.
    if (InfChosen) return;
    setTopmost(false);
    frmSel->ShowModal();
    setTopmost(true);
    if (!PrinterChosen) {
        // Nothing further is read or shown: the utility ends.
        Close();
        return;
    }
    InfName = SelectedInf;
    InfChosen = true;
    // The chosen printer's INF in full; the texts stay those of the first read.
    ReadPrinterInfo();
    ShowDisksNeeded();
    CreateDiskIcons();
}

void TFKForm::FormDestroy(cl::TObject*)
{
    if (BackMode) {
        // No folder: the system's program search finds the menu beside us.
        cl::ExecProgram(ShortString("KVSETUP.EXE"), SW_SHOW);
        cl::Application().ProcessMessages();
    }
    DriveBuf.reset();
}

void TFKForm::Image1Click(cl::TObject*) {}

void TFKForm::imgDebugDblClick(cl::TObject*)
{
    if (BorderStyle() != cl::bsDialog) setBorderStyle(cl::bsDialog);
}

bool TickReadingsShowRunningTimer(const std::array<std::uint64_t, 6>& Readings)
{
    return std::any_of(Readings.begin(), Readings.end(), [](std::uint64_t r) { return r != 0; });
}

bool IsBiosTimerRunning()
{
    // Win32 has no BIOS data area: the system's tick count stands in for the
    // BIOS timer, read whole because its low byte alone may read 0 by chance.
    std::array<std::uint64_t, 6> readings{};
    for (auto& reading : readings) reading = GetTickCount64();
    return TickReadingsShowRunningTimer(readings);
}

ShortString TFKForm::NumberWordFor(std::int16_t Language, std::int16_t Count) const
{
    if (Language < 0 || Language > 6 || Count < 0 || Count > 6) return ShortString();
    return NumberWord[Language][Count];
}

ShortString TFKForm::DiskNoFor(std::int16_t Disk) const
{
    if (Disk < 0 || Disk > 6) return ShortString();
    return DiskNo[Disk];
}

void TFKForm::ShowDisksNeeded()
{
    ShortString count = NumberWordFor(LangIndex, DiskCount);
    if (JapaneseMode)
        lblReq->setCaption(cl::Format(MsgDisksNeeded, {count, FDTypeText}));
    else
        lblReq->setCaption(cl::Format(MsgDisksNeeded, {count}));
    lblNote->setCaption(MsgIntro);
}

void TFKForm::CreateDiskIcons()
{
    for (std::int16_t i = 0; i < DiskCount && i < MaxDisks; ++i) {
        auto* icon = new cl::TImage(this);
        // Named for test drivers and screen readers, as the designed controls are.
        icon->setName("DiskIcon" + std::to_string(i + 1));
        DiskIcons[i] = icon;
        icon->setParent(Panel1);
        icon->setBounds(120 + 22 * i, 48, 25, 25);
        icon->setEnabled(true);
        icon->setVisible(true);
        icon->setPicture(imgSFD->Picture());
    }
}

// ---------------------------------------------------------------------------
// INF files and language

ShortString TFKForm::InfPath() const
{
    if (!ShortString::fits(ProgramDir.joinedLength(InfName)))
        throw cl::Exception(L"INF ファイルのパスが長すぎます (255 バイトまで): " + ProgramDir.toWide() +
                            InfName.toWide());
    return ProgramDir + InfName;
}

ShortString TFKForm::ReadWindowsLanguage()
{
    ShortString code = cl::LanguageCodeFromSetting(cl::ReadLanguageSetting());
    // The command line chooses the texts only; the disks stay in the
    // section of the Windows setting.
    LangIndex = cl::LanguageIndexFromCode(LangOverride ? LangOverrideCode : code);
    return code;
}

void TFKForm::ReadPrinterInfo()
{
    ShortString SectionCode = ReadWindowsLanguage();
    PrinterName = ReadInfString(InfPath(), "Printer", "Name", "KAVRO PRINTER");
    ReadLocks(SectionCode);
    ReadPrinterList();
    // The disks come from the printer INF, after the printer choice.
    if (!InfChosen) return;
    ReadDiskSet(SectionCode);
}

// The language locks, which choose the section of the disks, and the floppy size.
void TFKForm::ReadLocks(ShortString& SectionCode)
{
    if (cl::UpperCase(ReadInfString(InfPath(), "Mode", "ENLock", "NO")) == "YES") {
        SectionCode = ShortString("EN");
        LangIndex = 6;
        lblVer->setCaption("Version 1.30E");
    }
    if (cl::UpperCase(ReadInfString(InfPath(), "Mode", "JPLock", "NO")) == "YES") {
        SectionCode = ShortString("JP");
        LangIndex = 0;
        JapaneseMode = true;
        lblVer->setCaption("Version 1.30J");
        SetJapaneseFonts();
        FDTypeText = ShortString(Is144Machine ? "1.44MB" : "1.2MB");
    }

    FDSizeFree = true;
    if (cl::UpperCase(ReadInfString(InfPath(), "Mode", "FDSize", "FREE")) == "720") {
        FDSizeFree = false;
        FDTypeText = ShortString("2DD");
    }
}

// A printer list in the first INF file; none makes that file the chosen one.
void TFKForm::ReadPrinterList()
{
    if (InfChosen) return;
    std::int16_t n = cl::StrToInt16(ReadInfString(InfPath(), "Multi", "LIST", "0"));
    MultiInfPath = InfPath();
    if (n == 0) {
        ListCount = 0;
        InfChosen = true;
    } else {
        ListCount = n;
    }
}

// The disk count, read again from English when it is outside 1 to 5, and
// each disk's folder and subfolders.
void TFKForm::ReadDiskSet(ShortString SectionCode)
{
    DisksRead = 0;
    DiskCount = cl::StrToInt16(ReadInfString(InfPath(), SectionCode, "Disks", "0"));
    if (DiskCount > 5 || DiskCount < 1) {
        SectionCode = ShortString("EN");
        DiskCount = cl::StrToInt16(ReadInfString(InfPath(), SectionCode, "Disks", "0"));
    }
    if (DiskCount > 5 || DiskCount < 1) {
        cl::Application().MessageBox(
            "Can not read information file. CD-ROM may be crash. Please Quit and rewrite INF file.",
            "**** Flopkit debug error ****", MB_ICONERROR);
        Panel1->setColor(cl::clBlack);
    }
    if (DiskCount < 1) return;

    // The tables hold seven disks of seven subfolders: a larger count reads
    // no further.
    for (std::int16_t i = 1; i <= DiskCount && i <= MaxDisks; ++i) {
        ShortString v = ReadInfString(InfPath(), SectionCode, "DIR" + cl::IntToStr(i), "EN");
        DirName[i] = v;
        SubDirCount[i] = std::min(cl::StrToInt16(GetListField(v, 1)), MaxSubDirs);
        for (std::int16_t j = 0; j < SubDirCount[i]; ++j)
            SubDirName[i][j] = GetListField(v, static_cast<std::int16_t>(j + 2));
        DirName[i] = GetListField(v, 0);
        DisksRead = i;
    }
}

// ---------------------------------------------------------------------------
// Texts

void TFKForm::SetLanguageTexts(std::int16_t Index)
{
    HelpText2 = "";
    HelpText3 = "";

    // The row's texts, slot by slot in this order; a slot the row lacks
    // keeps what it holds.
    static const std::pair<const char*, ShortString TFKForm::*> messages[] = {
        {"MsgSelectDrive", &TFKForm::MsgSelectDrive}, {"MsgDisksNeeded", &TFKForm::MsgDisksNeeded},
        {"MsgInsertDisk", &TFKForm::MsgInsertDisk},   {"MsgConfirmQuit", &TFKForm::MsgConfirmQuit},
        {"MsgCopying", &TFKForm::MsgCopying},         {"MsgIntro", &TFKForm::MsgIntro},
        {"MsgNoDisk", &TFKForm::MsgNoDisk},           {"MsgWriteProtect", &TFKForm::MsgWriteProtect},
        {"MsgNotEmpty", &TFKForm::MsgNotEmpty},       {"SourceCaption", &TFKForm::SourceCaption},
        {"DestCaption", &TFKForm::DestCaption},
    };
    const std::pair<const char*, cl::TControl*> buttons[] = {
        {"btbBack", btbBack}, {"btbOK", btbOK}, {"btbCopy", btbCopy}, {"btbCan", btbCan}, {"btnHelp", btnHelp},
    };
    static const std::pair<const char*, const char* TFKForm::*> helpTexts[] = {
        {"HelpText1", &TFKForm::HelpText1}, {"HelpText2", &TFKForm::HelpText2}, {"HelpText3", &TFKForm::HelpText3},
    };
    static const std::pair<const char*, ShortString TFKForm::*> lastTexts[] = {
        {"Trademark", &TFKForm::Trademark}, {"TitleText", &TFKForm::TitleText}, {"QuitText", &TFKForm::QuitText},
    };

    const cl::TextTable& row = LanguageRow(Index);
    for (const auto& [slot, field] : messages)
        if (const auto* entry = row.find(slot)) this->*field = row.text(*entry);
    for (const auto& [slot, button] : buttons)
        if (const auto* entry = row.find(slot)) button->setCaption(row.text(*entry));
    // The paragraphs stay in the row, which lives as long as the program.
    for (const auto& [slot, field] : helpTexts)
        if (const auto* entry = row.find(slot)) this->*field = entry->text.c_str();
    for (const auto& [slot, field] : lastTexts)
        if (const auto* entry = row.find(slot)) this->*field = row.text(*entry);

    lblCSF->setCaption(SourceCaption);
    lblDSF->setCaption(DestCaption);
}

void TFKForm::SetJapaneseFonts()
{
    // "ＭＳ ゴシック" in Shift-JIS.
    const ShortString japaneseFont("\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E",
                                   CodePage::Japanese);
    for (cl::TControl* control : std::initializer_list<cl::TControl*>{
             Panel1, lblMes, lblNote, lblReq, btbBack, btbOK, btbCopy, btbCan, btnErr, btnHelp})
        control->Font.setName(japaneseFont);
}

// ---------------------------------------------------------------------------
// Screens of the wizard

std::int16_t TFKForm::OfferedDisks() const
{
    std::int16_t offered = 0;
    while (offered < DisksRead && offered < DiskCount && offered < MaxDisks && DiskIcons[offered])
        ++offered;
    return offered;
}

void TFKForm::ShowInsertDiskMessage()
{
    lblMes->Font.setColor(cl::clBlack);
    lblMes->setCaption(cl::Format(MsgInsertDisk, {PrinterName, DiskNoFor(CurDisk), Drive}));
}

void TFKForm::btbOKClick(cl::TObject*)
{
    // A click left pending when a copy let messages run.
    if (Copying) return;
    // A set that could not be read offers no disk: Next stays where it is.
    if (Step == 0 && OfferedDisks() < 1) return;
    if (Step == 1 && CurDisk >= OfferedDisks()) return;

    lblMes->Font.setColor(cl::clBlack);
    Drive = cmbFDDrive->Item(cmbFDDrive->ItemIndex());
    lblMes->setCaption(cl::Format(MsgInsertDisk, {PrinterName, DiskNoFor(CurDisk), Drive}));

    if (Step == 0) {
        std::size_t length = std::min<std::size_t>(Drive.length(), 9);
        std::memcpy(DriveBuf.get(), Drive.c_str(), length);
        DriveBuf[length] = '\0';
        cl::Application().ProcessMessages();
        imgInf->setPicture(imgFD->Picture());
        cmbFDDrive->setVisible(false);
        if (OfferedDisks() == 1) btbOK->setVisible(false);
        lblDSF->setVisible(true);
        lblDSF->setCaption(DestCaption + "(" + Drive + ")");
        lblSFile->setCaption("");
        lblDFile->setVisible(true);
        lblDFile->setCaption("");
        btbCopy->setVisible(true);
        btbBack->setVisible(true);
        lblReq->setVisible(false);
        lblNote->setVisible(false);
        Step = 1;
        ShowDiskIcons(1);
    } else {
        // The current disk is skipped without copying.
        imgInf->setPicture(imgFD->Picture());
        ++CurDisk;
        ShowDiskIcons(CurDisk);
        ShowInsertDiskMessage();
        if (CurDisk == OfferedDisks()) btbOK->setVisible(false);
    }
}

void TFKForm::btbBackClick(cl::TObject*)
{
    if (Copying) return;
    btbOK->setVisible(true);
    if (CurDisk <= 1) {
        ResetWizard();
        return;
    }
    imgInf->setPicture(imgFD->Picture());
    --CurDisk;
    ShowDiskIcons(CurDisk);
    ShowInsertDiskMessage();
}

void TFKForm::ResetWizard()
{
    CurDisk = 1;
    ShowDiskIcons(0);
    Step = 0;
    lblMes->Font.setColor(cl::clBlack);
    lblMes->setCaption(MsgSelectDrive);
    imgInf->setPicture(imgREQ->Picture());
    for (cl::TControl* control : std::initializer_list<cl::TControl*>{
             lblCSF, lblDSF, lblSFile, lblDFile, btbCopy, btbBack})
        control->setVisible(false);
    for (cl::TControl* control : std::initializer_list<cl::TControl*>{lblReq, btbOK, cmbFDDrive})
        control->setVisible(true);
}

void TFKForm::ShowDiskIcons(std::int16_t N)
{
    const std::int16_t icons = std::min(DiskCount, MaxDisks);
    for (std::int16_t i = 0; i < icons; ++i)
        if (DiskIcons[i]) DiskIcons[i]->setPicture(N == 0 ? imgSFD->Picture() : imgSFDg->Picture());
    if (N >= 1 && N <= icons && DiskIcons[N - 1]) DiskIcons[N - 1]->setPicture(imgSFD->Picture());
}

void TFKForm::ShowErrorState(bool Restore)
{
    // The buttons in the order they are switched, each with its entry of
    // SavedVisible (btbBack, btbOK, btbCopy, btnHelp, btbCan).
    const std::pair<cl::TControl*, int> buttons[] = {
        {btbOK, 1}, {btbBack, 0}, {btbCopy, 2}, {btbCan, 4}, {btnHelp, 3},
    };
    if (!Restore) {
        for (const auto& [button, entry] : buttons) {
            SavedVisible[entry] = button->Visible();
            button->setVisible(false);
        }
        btnErr->setVisible(true);
        return;
    }
    imgInf->setPicture(imgHold->Picture());
    for (const auto& [button, entry] : buttons) button->setVisible(SavedVisible[entry]);
    btnErr->setVisible(false);
    lblMes->Font.setColor(cl::clBlack);
    lblMes->setCaption(lblHold->Caption());
}

void TFKForm::btnErrClick(cl::TObject*) { ShowErrorState(true); }

void TFKForm::btbCanClick(cl::TObject*)
{
    setTopmost(false);
    ShortString text = MsgConfirmQuit;
    ShortString caption = btbCan->Caption();
    cl::Application().ProcessMessages();
    if (cl::Application().MessageBox(text, caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
        lblSFile->setVisible(false);
        lblDFile->setVisible(false);
        ContinueCopy = false;
        cl::Application().ProcessMessages();
        Close();
    }
    setTopmost(true);
}

void TFKForm::dlbCDROMChange(cl::TObject*) { flbCDROM->setDirectory(dlbCDROM->Directory()); }

// ---------------------------------------------------------------------------
// The copy of a disk

void TFKForm::ShowFailedTest(const cl::TImage* Picture, const ShortString& Message)
{
    imgInf->setPicture(Picture->Picture());
    lblMes->Font.setColor(cl::clRed);
    lblMes->setCaption(Message);
    ShowErrorState(false);
}

void TFKForm::btbCopyClick(cl::TObject*)
{
    // A click left pending when this copy let messages run would start a
    // second one; Copy is offered only on the screen of an offered disk.
    if (Copying || Step != 1 || CurDisk < 1 || CurDisk > OfferedDisks()) return;
    CopyRunning running(Copying);

    imgHold->setPicture(imgInf->Picture());
    lblHold->setCaption(lblMes->Caption());
    lblMes->Font.setColor(cl::clBlack);
    lblMes->setCaption(MsgCopying);
    const char letter = DriveBuf[0];
    cl::Application().ProcessMessages();

    if (!IsDiskReady(letter)) {
        ShowFailedTest(imgFDin, MsgNoDisk);
        return;
    }
    if (!IsDiskWritable(letter)) {
        ShowFailedTest(imgFDWriteP, MsgWriteProtect);
        return;
    }
    if (!FreeSpaceAccepted(DriveFreeBytes(letter), FDSizeFree, Is144Machine)) {
        ShowFailedTest(imgFDOver, MsgNotEmpty);
        return;
    }

    imgInf->setPicture(imgCD->Picture());
    cl::Application().ProcessMessages();
    btbOK->setVisible(false);
    btbCopy->setVisible(false);
    btbBack->setVisible(false);
    lblCSF->setVisible(true);
    lblSFile->setVisible(true);

    CopyDisk(static_cast<std::int16_t>(CurDisk - 1));

    lblCSF->setVisible(false);
    lblSFile->setVisible(false);
    lblDFile->setCaption("");
    ++CurDisk;
    imgInf->setPicture(imgCNG->Picture());
    lblMes->Font.setColor(cl::clBlack);
    // The disks the wizard offers, as Next and Back count them.
    if (CurDisk > OfferedDisks()) {
        ResetWizard();
        return;
    }
    btbOK->setVisible(CurDisk < OfferedDisks());
    ShowDiskIcons(CurDisk);
    btbBack->setVisible(true);
    btbCopy->setVisible(true);
    ShowInsertDiskMessage();
}

void TFKForm::CopyFolderFiles(const ShortString& Source, const ShortString& Dest)
{
    const int count = flbCDROM->ItemCount();
    for (int k = 0; k < count; ++k) {
        const ShortString name = flbCDROM->Item(k);
        const ShortString from = JoinedPath(Source, name);
        const ShortString to = JoinedPath(Dest, name);
        lblSFile->setCaption(from);
        lblDFile->setCaption(to);
        CopyFileKeepDate(from, to);
        cl::Application().ProcessMessages();
    }
}

void TFKForm::CopyDisk(std::int16_t Index)
{
    const std::int16_t disk = static_cast<std::int16_t>(Index + 1);
    if (disk < 1 || disk > MaxDisks) return;

    ShortString source = JoinedPath(ProgramDir, DirName[disk]);
    dlbCDROM->setDirectory(source);
    source = AddBackslash(source);
    const ShortString dest = AddBackslash(Drive);
    CopyFolderFiles(source, dest);

    const std::int16_t subfolders = std::min(SubDirCount[disk], MaxSubDirs);
    for (std::int16_t j = 0; j < subfolders; ++j) {
        const ShortString& sub = SubDirName[disk][j];
        const ShortString subSource = JoinedPath(source, sub);
        const ShortString subDest = JoinedPath(dest, sub);
        dlbCDROM->setDirectory(subSource);
        if (!cl::FileExists(subDest)) {
            // A folder that is there already is used as it is.
            try {
                cl::MkDir(subDest);
            } catch (const cl::EInOutError&) {
            }
        }
        CopyFolderFiles(AddBackslash(subSource), AddBackslash(subDest));
    }
}

// ---------------------------------------------------------------------------
// Help: the dialog above the wizard, which steps back meanwhile.

void TFKForm::btnHelpClick(cl::TObject*)
{
    setTopmost(false);
    frmHelp->ShowModal();
    setTopmost(true);
}
