#include "kvsetup/Main.h"

#include "classlib/runtime/CommandLine.h"
#include "classlib/runtime/Convert.h"
#include "classlib/runtime/Format.h"
#include "classlib/runtime/Language.h"
#include "classlib/runtime/LetterCase.h"
#include "classlib/runtime/ModuleWalk.h"
#include "classlib/runtime/Paths.h"
#include "classlib/runtime/Profile.h"
#include "classlib/runtime/ProgramStart.h"
#include "classlib/runtime/TextTable.h"

#include <cwchar>

TForm1* Form1 = nullptr;

namespace {

// The setup starter's caption (one blank); the menu's own has two.
const wchar_t* const StarterCaption = L"KAVRO Installer";

// The starter ends soon after it has handled the close request; the menu
// waits that long for it, so that the driver's setup program never meets it,
// but no longer for a starter that does not end.
const DWORD StarterEndWait = 2000;

const int CompactHeight = 232;
const int ExpandedHeight = 410;

// The longest command the menu issues: its folder and the SETUP.INF value
// together, as they always had to fit a 255-character buffer.
const std::size_t MaxCommandLength = 254;

// Module files whose presence makes "/AUTO" close the menu.
const char* const WatchedModules[] = {"MSPRINT.DLL", "QUORVELS.EXE", "QRVLS32.EXE", "QRVLS16.EXE"};
const int MaxModulesCompared = 1000;

// The process of a window, to wait for; none for the menu's own, which
// cannot end while the menu goes on.
HANDLE processToWaitFor(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id != GetCurrentProcessId() ? OpenProcess(SYNCHRONIZE, FALSE, id) : nullptr;
}

void waitForEnd(HANDLE process, DWORD milliseconds)
{
    if (!process) return;
    WaitForSingleObject(process, milliseconds);
    CloseHandle(process);
}

// The language rows by language index; every other index is English.
const char* textTableFor(std::int16_t index)
{
    switch (index) {
    case 1: return "TEXTS_FR";
    case 2: return "TEXTS_DE";
    case 3: return "TEXTS_IT";
    case 4: return "TEXTS_PT";
    case 5: return "TEXTS_ES";
    default: return "TEXTS_EN";
    }
}

}  // namespace

void TForm1::bindLayout(cl::TLayoutBinder& b)
{
    b.component("lblIni", lblIni);
    b.component("btnTst1", btnTst1);
    b.component("Panel1", Panel1);
    b.component("imgMain", imgMain);
    b.component("Label4", Label4);
    b.component("imgSRC", imgSRC);
    b.component("lblVer", lblVer);
    b.component("imgWork", imgWork);
    b.component("imgWorkS", imgWorkS);
    b.component("Label1", Label1);
    b.component("Label5", Label5);
    b.component("imgSepa", imgSepa);
    b.component("imgLight1", imgLight1);
    b.component("imgLight2", imgLight2);
    b.component("imgLight3", imgLight3);
    b.component("Image1", Image1);
    b.component("Label3", Label3);
    b.component("Label2", Label2);
    b.component("Bevel1", Bevel1);
    b.component("Bevel2", Bevel2);
    b.component("Bevel3", Bevel3);
    b.component("Bevel4", Bevel4);
    b.component("imgInfo", imgInfo);
    b.component("imgON", imgON);
    b.component("imgOFF", imgOFF);
    b.component("Image2", Image2);
    b.component("Label6", Label6);
    b.component("Panel2", Panel2);
    b.component("lblTrad", lblTrad);
    b.component("memWel", memWel);
    b.component("BitBtn3", BitBtn3);
    b.component("btbInst", btbInst);
    b.component("btbFkit", btbFkit);
    b.component("BitBtn1", BitBtn1);
    b.component("Timer1", Timer1);

    b.handler("FormCreate", this, &TForm1::FormCreate);
    b.handler("FormShow", this, &TForm1::FormShow);
    b.handler("FormDestroy", this, &TForm1::FormDestroy);
    b.handler("btbInstClick", this, &TForm1::btbInstClick);
    b.handler("btbFkitClick", this, &TForm1::btbFkitClick);
    b.handler("BitBtn3Click", this, &TForm1::BitBtn3Click);
    b.handler("imgInfoClick", this, &TForm1::imgInfoClick);
    b.handler("BitBtn1Click", this, &TForm1::BitBtn1Click);
    b.handler("btnTst1Click", this, &TForm1::btnTst1Click);
    b.handler("Timer1Timer", this, &TForm1::Timer1Timer);
    b.handler("FormMouseMove", this, &TForm1::FormMouseMove);
    b.handler("Panel1MouseMove", this, &TForm1::Panel1MouseMove);
    b.handler("Panel2MouseMove", this, &TForm1::Panel2MouseMove);
    b.handler("imgLight1MouseMove", this, &TForm1::imgLight1MouseMove);
    b.handler("imgLight2MouseMove", this, &TForm1::imgLight2MouseMove);
    b.handler("btbInstMouseMove", this, &TForm1::btbInstMouseMove);
    b.handler("btbFkitMouseMove", this, &TForm1::btbFkitMouseMove);
    b.handler("BitBtn3MouseMove", this, &TForm1::BitBtn3MouseMove);
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate(cl::TObject*)
{
    setHeight(CompactHeight);
    // Placed for the expanded height, so that opening the info area keeps
    // the window on the screen.
    setTop(cl::Screen().Height() / 2 - ExpandedHeight / 2);
    setLeft(cl::Screen().Width() / 2 - Width() / 2);
    InfoOpen = false;
    SavedHeight = static_cast<std::int16_t>(Height());
    LightOn1 = LightOn2 = LightOn3 = 0;
    HoverButton = 0;
    CdMode = 0;

    ProgramDir = cl::ProgramFolder();
    Label6->setCaption(ShortString::fromWide(ProgramDir));
    lblVer->setCaption("1.30");

    std::vector<ShortString> arguments = cl::CommandLineArguments();
    ShortString argument = arguments.empty() ? ShortString() : cl::UpperCase(arguments.front());
    SetMode = 0;
    AutoOff = 1;
    if (argument == "/SET") {
        SetMode = 1;
        setWindowState(cl::wsMinimized);
    }
    if (argument == "/AUTO") AutoOff = 0;

    ReadWindowsLanguage();

    // The setup starter waits, minimized, for the menu to close it.
    if (HWND starter = FindWindowW(nullptr, StarterCaption)) {
        HANDLE starterProcess = processToWaitFor(starter);
        SetActiveWindow(starter);
        SendMessageW(starter, WM_CLOSE, 0, 0);
        waitForEnd(starterProcess, StarterEndWait);
    }
    cl::Application().ProcessMessages();

    setTopmost(true);
    Timer1->setInterval(0);

    ReadSetupInf("SETUP.INF", "Country", LangCode);
    SetLanguageTexts(LangIndex);

    // A mode beyond the texts' three entries shows the empty third.
    std::int16_t entry = CdMode >= 0 && CdMode <= 2 ? CdMode : 2;
    memWel->AddLine(cl::Format(WelcomeText[entry], {PrinterName}));
    memWel->AddLine(DescriptionText[entry]);
    memWel->AddLine(HowToStartText[entry]);
}

void TForm1::ReadWindowsLanguage()
{
    LangCode = cl::LanguageCodeFromSetting(cl::ReadLanguageSetting());
    LangIndex = cl::LanguageIndexFromCode(LangCode);
}

namespace {

const wchar_t* const Separators = L" \t";

// The folder holds a file of exactly this name: the file system also finds
// REC.EXE for "REC.EXE " and "REC.EXE.", which would lose an argument.
bool holdsFileNamed(const std::wstring& folder, const std::wstring& name)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + name).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    auto same = [&name](const wchar_t* found) {
        return CompareStringOrdinal(found, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL;
    };
    return !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (same(data.cFileName) || same(data.cAlternateFileName));
}

// A program file that a start of this path runs: the path itself, or with
// ".exe" added when its name has no extension.
bool namesProgramFile(const std::wstring& path)
{
    std::size_t cut = path.find_last_of(L"\\/") + 1;
    std::wstring folder = path.substr(0, cut), name = path.substr(cut);
    if (name.empty()) return false;
    bool noExtension = name.find(L'.') == std::wstring::npos;
    return holdsFileNamed(folder, name) || (noExtension && holdsFileNamed(folder, name + L".exe"));
}

// The program of a SETUP.INF value and its arguments. The profile read takes
// away quotes around the whole value: "SUB DIR\REC.EXE" arrives as
// SUB DIR\REC.EXE, and "SUB DIR\REC.EXE" /q "x y" as SUB DIR\REC.EXE" /q "x y.
// So a value that does not open with a quote has for its program the longest
// leading part that names a program file, a part ending at a blank, a tab,
// the first quote (the closing one of a quoted program) or the value's end:
// the longest, so that SUB.EXE never starts in place of SUB DIR\REC.EXE.
// Where no part names one, the first blank or tab ends the program.
void splitSetupCommand(const std::wstring& programDir, const std::wstring& value, std::wstring& program,
                       std::wstring& arguments)
{
    if (!value.empty() && value.front() == L'"') {
        std::size_t close = value.find(L'"', 1);
        program = value.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
        arguments = close == std::wstring::npos ? std::wstring() : value.substr(close + 1);
        return;
    }
    const std::size_t quote = value.find(L'"');
    for (std::size_t end = value.size(); end > 0; --end) {
        bool partEnds = end == value.size() || end == quote || std::wcschr(Separators, value[end]);
        if (!partEnds || !namesProgramFile(programDir + value.substr(0, end))) continue;
        program = value.substr(0, end);
        arguments = end == quote ? value.substr(end + 1) + L"\"" : value.substr(end);
        return;
    }
    std::size_t end = value.find_first_of(Separators);
    program = value.substr(0, end);
    arguments = end == std::wstring::npos ? std::wstring() : value.substr(end);
}

}  // namespace

std::wstring DriverSetupCommandFor(const std::wstring& programDir, const std::wstring& value)
{
    if (programDir.size() + value.size() > MaxCommandLength) return {};
    std::wstring program, arguments;
    splitSetupCommand(programDir, value, program, arguments);
    if (program.empty()) return {};  // the folder alone is no program
    arguments.erase(0, arguments.find_first_not_of(Separators));
    return cl::QuotedCommand(programDir + program, arguments);
}

void TForm1::ReadSetupInf(const ShortString& FileName, const ShortString& Section, const ShortString& Key)
{
    ShortString path = ShortString::fromWide(ProgramDir) + FileName;
    ShortString key = Key;
    if (cl::UpperCase(cl::ReadPrivateProfile(path, "Country", "ENLock", "NO")) == "YES") {
        ForceEnglish();
        key = "EN";
    }
    ShortString value = cl::ReadPrivateProfile(path, Section, key, "");
    if (value.empty()) value = cl::ReadPrivateProfile(path, Section, "EN", "");
    DriverSetupCommand = DriverSetupCommandFor(ProgramDir, value.toWide());

    PrinterName = cl::ReadPrivateProfile(path, "Printer", "Name", "KAVRO PRINTER");
    CdMode = cl::StrToInt16(cl::ReadPrivateProfile(path, "Mode", "KAVROQUORVEL", "0"));
}

void TForm1::ForceEnglish()
{
    LangCode = "EN";
    LangIndex = 6;
    SetLanguageTexts(6);
    lblVer->setCaption(lblVer->Caption() + "E");
}

void TForm1::SetLanguageTexts(std::int16_t Index)
{
    memWel->ClearLines();
    for (int i = 0; i < 2; ++i) WelcomeText[i] = DescriptionText[i] = HowToStartText[i] = ShortString();

    const cl::TextTable& texts = cl::TextTable::resource(textTableFor(Index));
    auto text = [&texts](const char* slot) {
        const cl::TextTable::Entry* entry = texts.find(slot);
        return entry ? texts.text(*entry) : ShortString("", texts.codePage());
    };
    Label1->setCaption(text("Label1"));
    Label2->setCaption(text("Label2"));
    Label3->setCaption(text("Label3"));
    Label4->setCaption(text("Label4"));
    lblTrad->setCaption(text("lblTrad"));
    WelcomeText[0] = text("WelcomeText0");
    DescriptionText[0] = text("DescriptionText0");
    HowToStartText[0] = text("HowToStartText0");
    WelcomeText[1] = text("WelcomeText1");
    DescriptionText[1] = text("DescriptionText1");
    HowToStartText[1] = text("HowToStartText1");
}

void TForm1::FormShow(cl::TObject*)
{
    // Only "/AUTO" acts on the walk's result, and a walk over every process
    // costs a noticeable part of the start.
    bool found = AutoOff == 0 && WatchedModuleLoaded();
    if (found) {
        setWindowState(cl::wsMinimized);
        Close();
    } else if (SetMode == 1) {
        RunDriverSetup();
        Close();
    }
}

bool TForm1::WatchedModuleLoaded()
{
    cl::ModuleWalk walk;
    cl::ModuleEntry entry;
    if (!walk.ModuleFirst(entry)) return false;
    for (int count = 1;; ++count) {
        std::wstring fileName = entry.ExePath.substr(entry.ExePath.find_last_of(L"\\:") + 1);
        ShortString name = cl::UpperCase(ShortString::fromWide(fileName));
        for (const char* watched : WatchedModules)
            if (name == watched) return true;
        if (count == MaxModulesCompared) return false;
        if (!walk.ModuleNext(entry)) return false;
    }
}

// ---------------------------------------------------------------- choices

void TForm1::RunDriverSetup()
{
    cl::Application().ProcessMessages();
    try {
        // No command (none in SETUP.INF, or one too long) is a failed start.
        unsigned rc = DriverSetupCommand.empty() ? ERROR_FILE_NOT_FOUND
                                                 : cl::ExecProgram(DriverSetupCommand, SW_SHOW);
        if (rc < 32) {
            setTopmost(false);
            cl::Application().MessageBox("Can not find printer diver setup.exe", "Installer debug error",
                                         MB_ICONERROR);
        }
    } catch (...) {
        cl::Application().MessageBox("Illegal!.", "KAVRO Debug", MB_OK);
    }
    cl::Application().ProcessMessages();
}

void TForm1::btbInstClick(cl::TObject*)
{
    if (ChoiceMade) return;
    ChoiceMade = true;
    RunDriverSetup();
    Close();
}

void TForm1::btbFkitClick(cl::TObject*)
{
    if (ChoiceMade) return;
    ChoiceMade = true;
    cl::ExecProgram(L"FLOPKIT.EXE /BACK", SW_SHOW);
    cl::Application().ProcessMessages();
    Close();
}

void TForm1::BitBtn3Click(cl::TObject*)
{
    if (ChoiceMade) return;
    ChoiceMade = true;
    Close();
}

void TForm1::FormDestroy(cl::TObject*)
{
    Timer1->setInterval(0);
    DriverSetupCommand.clear();
    ProgramDir.clear();
}

// ---------------------------------------------------------------- halos

void TForm1::ClearHalos()
{
    if (LightOn1 == 1 && HoverButton != 1) {
        LightOn1 = 0;
        imgLight1->setVisible(false);
    }
    if (LightOn2 == 1 && HoverButton != 2) {
        LightOn2 = 0;
        imgLight2->setVisible(false);
    }
    if (LightOn3 == 1 && HoverButton != 3) {
        LightOn3 = 0;
        imgLight3->setVisible(false);
    }
    HoverButton = 0;
}

void TForm1::HoverOver(std::int16_t k)
{
    ClearHalos();
    HoverButton = k;
    std::int16_t& lightOn = k == 1 ? LightOn1 : k == 2 ? LightOn2 : LightOn3;
    cl::TImage* halo = k == 1 ? imgLight1 : k == 2 ? imgLight2 : imgLight3;
    if (lightOn == 0) {
        PlayWave("sel.wav");
        halo->setVisible(true);
        lightOn = 1;
    }
}

void TForm1::FormMouseMove(cl::TObject*, cl::TShiftState, int, int) { ClearHalos(); }
void TForm1::Panel1MouseMove(cl::TObject*, cl::TShiftState, int, int) { ClearHalos(); }
void TForm1::Panel2MouseMove(cl::TObject*, cl::TShiftState, int, int) { ClearHalos(); }
void TForm1::imgLight1MouseMove(cl::TObject*, cl::TShiftState, int, int) { ClearHalos(); }
void TForm1::imgLight2MouseMove(cl::TObject*, cl::TShiftState, int, int) { ClearHalos(); }
void TForm1::btbInstMouseMove(cl::TObject*, cl::TShiftState, int, int) { HoverOver(1); }
void TForm1::btbFkitMouseMove(cl::TObject*, cl::TShiftState, int, int) { HoverOver(2); }
void TForm1::BitBtn3MouseMove(cl::TObject*, cl::TShiftState, int, int) { HoverOver(3); }

void TForm1::PlayWave(const ShortString&) {}

// ---------------------------------------------------------------- info area

void TForm1::ToggleInfoArea()
{
    if (InfoOpen) {
        setHeight(SavedHeight);
        InfoOpen = false;
        imgSepa->setVisible(false);
    } else {
        setHeight(ExpandedHeight);
        InfoOpen = true;
        imgSepa->setVisible(true);
    }
}

void TForm1::imgInfoClick(cl::TObject*)
{
    PlayWave("hel.wav");
    ToggleInfoArea();
    imgInfo->setPicture(InfoOpen ? imgON->Picture() : imgOFF->Picture());
}

void TForm1::BitBtn1Click(cl::TObject*) { ToggleInfoArea(); }

void TForm1::btnTst1Click(cl::TObject*) { lblIni->setCaption(LangCode); }

// The timer is stopped while the window is created and never started again.
void TForm1::Timer1Timer(cl::TObject*) {}
