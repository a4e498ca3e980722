// The menu window's creation: place and size, switches, the Windows
// language, SETUP.INF, the setup starter's window and the welcome lines.
#include "tests/forms/kvsetup/MenuFixture.h"

#include "classlib/framework/Application.h"
#include "tests/support/TextWidth.h"

#include <windows.h>

namespace {

// The plain case shared by the tests that look at something else: an English command, a printer
// name and mode 0.
const char* const printerInf =
    "[Country]\r\nEN=SETUP\\SETUP.EXE\r\n[Printer]\r\nName=KAVRO Test Printer\r\n[Mode]\r\nKAVROQUORVEL=0\r\n";

// A top-level window of the test's own with a caption, which records
// whether it was asked to close.
class CaptionedWindow {
public:
    // Registering the class again for a second window fails harmlessly, as the name is already
    // known and CreateWindowExW uses it. The window is created without WS_VISIBLE and so does not
    // show. It keeps the address of this object, which must therefore stay where it is.
    explicit CaptionedWindow(const wchar_t* caption)
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"CaptionedTestWindow";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, caption, WS_OVERLAPPEDWINDOW, 0, 0, 200, 60, nullptr, nullptr,
                                wc.hInstance, nullptr);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~CaptionedWindow() { DestroyWindow(hwnd_); }
    int closeRequests = 0;

private:
    // WM_CLOSE is counted and not passed on, because DefWindowProcW would destroy the window; the
    // destructor does that instead.
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_CLOSE) {
            // The user data is still null for messages that arrive before the constructor has
            // stored the object's address.
            if (auto* self = reinterpret_cast<CaptionedWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
                ++self->closeRequests;
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    HWND hwnd_;
};

}  // namespace

using MenuStartUp = MenuTest;

TEST_F(MenuStartUp, TheWindowIsPlacedForItsExpandedHeightOnEveryScreen)
{
    // The left edge is half the screen's width less 256, half of the window's 512: 800 gives 400 -
    // 256 = 144. For the top, 600 gives 300 - 205 = 95, and 350 gives 175 - 205 = -30.
    struct Case {
        int width, height;
        int left, top;
    };
    // The top is half the screen less half the expanded height (410), with
    // signed division: a screen too low for the window puts its top above it.
    const Case cases[] = {{640, 480, 64, 35}, {640, 350, 64, -30}, {800, 600, 144, 95}, {1024, 768, 256, 179}};
    writeSetupInf(printerInf);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Must come before createMenu, since the place is worked out while the form is created.
        cl::Screen().overrideSize(c.width, c.height);
        createMenu();
        EXPECT_EQ(menu->Left(), c.left);
        EXPECT_EQ(menu->Top(), c.top);
        EXPECT_EQ(menu->Height(), 232);
        destroyMenu();
    }
    // The screen object is shared between tests, and the next one compares with the real screen,
    // so the made-up size must not outlast this test.
    cl::Screen().overrideSize(0, 0);
}

TEST_F(MenuStartUp, TheWindowIsCompactTopmostAndPlacedForItsExpandedHeight)
{
    writeSetupInf(printerInf);
    createMenu();
    EXPECT_EQ(menu->Width(), 512);
    EXPECT_EQ(menu->Height(), 232);
    EXPECT_EQ(menu->SavedHeight, 232);
    // 205 is half of the expanded height of 410, although the window opens with a height of 232;
    // expanding it later then leaves it centred without a move.
    EXPECT_EQ(menu->Top(), GetSystemMetrics(SM_CYSCREEN) / 2 - 205);
    EXPECT_EQ(menu->Left(), GetSystemMetrics(SM_CXSCREEN) / 2 - 256);
    EXPECT_TRUE(GetWindowLongW(menu->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(GetWindowLongW(menu->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME));
    // The title has two blanks between its words. That keeps it apart from the setup starter's
    // window, whose title has one and which the menu asks to close.
    EXPECT_EQ(textOf(menu->Handle()), L"KAVRO  Installer");
    EXPECT_EQ(textOf(cl::Application().Handle()), L"KAVRO  Installer");

    // The timer is stopped before it could tick.
    EXPECT_EQ(menu->Timer1->Interval(), 0u);
    EXPECT_FALSE(menu->Timer1->Running());

    EXPECT_EQ(menu->ProgramDir, cd());
    // The label carries the program folder even though it is hidden.
    EXPECT_EQ(menu->Label6->Caption().toWide(), cd());
    EXPECT_FALSE(menu->Label6->Visible());
    EXPECT_EQ(menu->lblVer->Caption(), "1.30");
    EXPECT_FALSE(menu->InfoOpen);
    EXPECT_EQ(menu->LightOn1 + menu->LightOn2 + menu->LightOn3 + menu->HoverButton, 0);
    for (cl::TControl* hidden : std::initializer_list<cl::TControl*>{menu->imgLight1, menu->imgLight2,
                                                                      menu->imgLight3, menu->imgSepa,
                                                                      menu->lblIni, menu->btnTst1})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(boxes.empty());
}

// Leading blanks and tabs are skipped, the first argument is compared whole and in any letter
// case, and the rest is ignored: "/SET /AUTO" counts as /SET, and "/SETUP" as nothing.
TEST_F(MenuStartUp, OnlyTheFirstArgumentCountsUpperCasedAndWhole)
{
    writeSetupInf(printerInf);
    struct Case {
        const wchar_t* arguments;
        // SetMode is 1 under /SET, while autoOff works the other way round: it is 1 unless /AUTO
        // was given, when it drops to 0.
        std::int16_t setMode;
        std::int16_t autoOff;
    };
    const Case cases[] = {
        {L"", 0, 1},
        {L"/SET", 1, 1},
        {L"/set", 1, 1},
        {L"    /Set", 1, 1},
        {L"\t/SET", 1, 1},
        {L"/SET /AUTO", 1, 1},
        {L"/AUTO /SET", 0, 0},
        {L"/auto", 0, 0},
        {L"/SETUP", 0, 1},
        {L"SET", 0, 1},
        {L"/AUTOMATIC", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.arguments));
        createMenu(c.arguments);
        EXPECT_EQ(menu->SetMode, c.setMode);
        EXPECT_EQ(menu->AutoOff, c.autoOff);
        // /SET minimizes the window already at creation. /AUTO leaves it normal here, because it
        // acts when the menu is shown and a watched program is found.
        EXPECT_EQ(menu->WindowState(), c.setMode ? cl::wsMinimized : cl::wsNormal);
        destroyMenu();
    }
}

// The three-letter setting must match whole, in any letter case. EUQ and CAT share the Spanish
// texts with ESN, while CATX and the single F match nothing and, like a missing value, fall back
// to English.
TEST_F(MenuStartUp, TheWindowsLanguageGivesCodeIndexAndTexts)
{
    writeSetupInf(printerInf);
    struct Case {
        const wchar_t* setting;  // nullptr: no sLanguage value
        const char* code;
        std::int16_t index;
        const wchar_t* install;
    };
    const Case cases[] = {
        {L"FRA", "FR", 1, L"Installation"}, {L"fra", "FR", 1, L"Installation"},
        {L"DEU", "DE", 2, L"Installieren"}, {L"ITA", "IT", 3, L"Installa"},
        {L"PTB", "PT", 4, L"Instalar"},     {L"ESN", "ES", 5, L"Instalar"},
        {L"EUQ", "ES", 5, L"Instalar"},     {L"CAT", "ES", 5, L"Instalar"},
        {L"ENU", "EN", 6, L"Install"},      {L"NLD", "EN", 6, L"Install"},
        {L"JPN", "EN", 6, L"Install"},      {L"", "EN", 6, L"Install"},
        {L"F", "EN", 6, L"Install"},        {L"CATX", "EN", 6, L"Install"},
        {nullptr, "EN", 6, L"Install"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? testing_support::toUtf8(c.setting) : "no value");
        // The setting is read during creation, so it has to be changed before each menu is made.
        if (c.setting) language.set(c.setting);
        else language.remove();
        createMenu();
        EXPECT_EQ(menu->LangCode, c.code);
        EXPECT_EQ(menu->LangIndex, c.index);
        EXPECT_EQ(menu->Label2->Caption().toWide(), c.install);
        destroyMenu();
    }
}

// The choice of the command and the choice of the texts are separate: with an English command as
// the fallback, the captions remain French.
TEST_F(MenuStartUp, TheCommandIsTheLanguagesValueOrElseEnglishsAfterTheQuotedFolder)
{
    language.set(L"FRA");
    struct Case {
        const char* country;  // the [Country] section's lines
        std::wstring command;  // after the CD folder's opening quote
    };
    // An empty value counts as missing, so "FR=" with nothing behind it goes on to EN. The fourth
    // case is split at its first blank; in the last one the quotes around the program keep its
    // blank inside.
    const Case cases[] = {
        {"FR=FR\\SETUP.EXE\r\nEN=EN\\SETUP.EXE\r\n", L"FR\\SETUP.EXE\""},
        {"EN=INSTALL.EXE\r\n", L"INSTALL.EXE\""},
        {"FR=\r\nEN=INSTALL.EXE\r\n", L"INSTALL.EXE\""},
        {"FR=DISK1\\SETUP.EXE /lang=fr /q\r\n", L"DISK1\\SETUP.EXE\" /lang=fr /q"},
        {"FR=\"Driver Setup\\setup.exe\" /q\r\n", L"Driver Setup\\setup.exe\" /q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        writeSetupInf(std::string("[Country]\r\n") + c.country);
        createMenu();
        EXPECT_EQ(menu->DriverSetupCommand, L"\"" + cd() + c.command);
        EXPECT_EQ(menu->Label2->Caption().toWide(), L"Installation");
        destroyMenu();
    }
    // Neither the language's key nor EN: no program to start.
    writeSetupInf("[Country]\r\nDE=DE\\SETUP.EXE\r\n");
    createMenu();
    // The command is left wholly empty and does not become the bare quoted folder, so Install has
    // a clear sign that there is nothing to start.
    EXPECT_EQ(menu->DriverSetupCommand, L"");
}

// ENLock overrides the Windows language when its value is the whole word YES in any letter case.
// Code, index, command and captions then all turn English, and the version gets an E; with another
// value or none the French setting stands.
TEST_F(MenuStartUp, TheEnglishLockInAnyLetterCaseTakesTheENKeyAndMarksTheVersion)
{
    language.set(L"FRA");
    struct Case {
        const char* lock;
        bool english;
    };
    const Case cases[] = {{"yes", true}, {"YES", true}, {"Yes", true}, {"NO", false},
                          {"YESS", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        writeSetupInf(std::string("[Country]\r\nENLock=") + c.lock +
                      "\r\nFR=FR\\SETUP.EXE\r\nEN=EN\\SETUP.EXE\r\n[Printer]\r\nName=P\r\n");
        createMenu();
        EXPECT_EQ(menu->LangCode, c.english ? "EN" : "FR");
        EXPECT_EQ(menu->LangIndex, c.english ? 6 : 1);
        EXPECT_EQ(menu->DriverSetupCommand, L"\"" + cd() + (c.english ? L"EN" : L"FR") + L"\\SETUP.EXE\"");
        EXPECT_EQ(menu->Label2->Caption().toWide(), c.english ? L"Install" : L"Installation");
        EXPECT_EQ(menu->lblVer->Caption(), c.english ? "1.30E" : "1.30");
        // A client rectangle starts at 0, so its right edge is the label's width; it must have
        // room for the longer "1.30E" too.
        RECT version{};
        GetClientRect(menu->lblVer->Handle(), &version);
        EXPECT_GE(version.right, testing_support::textWidth(c.english ? L"1.30E" : L"1.30", L"Arial", 10))
            << "the version label shows its whole text";
        // The texts are set twice under the lock; the memo holds one set.
        EXPECT_EQ(menu->memWel->LineCount(), 3);
        destroyMenu();
    }
}

TEST_F(MenuStartUp, TheModeChoosesTheWelcomeLines)
{
    // The expected lines contain the printer's name from SETUP.INF in place of the text's %s, and
    // the full stop follows it directly.
    const std::wstring mode0[] = {
        L"Welcome to the Install Program for the KAVRO Test Printer.",
        L"This program installs the driver, utilities, and help for your printer.",
        L"To Start with the installation click Install. If you want to make a set of backup driver disks, "
        L"select the Driver disk creation utility."};
    const std::wstring mode1[] = {
        L"Welcome to the KAVRO Quorvels Install Program for the KAVRO Test Printer.",
        L"This program installs the drivers for your printer as well as KAVRO Quorvels, an on-line help "
        L"troubleshooting guide.",
        L"To Start with the installation click on Install.  If you want to make a set of backup driver disks, "
        L"select the Driver disk creation utility."};
    const std::wstring none[] = {L"", L"", L""};
    struct Case {
        const char* mode;
        std::int16_t cdMode;
        // Points at one of the three arrays above, each of which has exactly the three entries
        // that the loop reads.
        const std::wstring* lines;
    };
    // The mode is a 16-bit number (65537 is 1); values beyond the texts'
    // three entries show the empty third one.
    const Case cases[] = {{"0", 0, mode0}, {"1", 1, mode1}, {"2", 2, none}, {"3", 3, none},
                          {"-1", -1, none}, {"65537", 1, mode1}, {" 1", 1, mode1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        writeSetupInf(std::string("[Printer]\r\nName=KAVRO Test Printer\r\n[Mode]\r\nKAVROQUORVEL=") + c.mode +
                      "\r\n");
        createMenu();
        EXPECT_EQ(menu->CdMode, c.cdMode);
        // Blank texts still count as lines, so the memo has three even for the modes without a
        // text; the loop below relies on that.
        ASSERT_EQ(menu->memWel->LineCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(memoLine(i), c.lines[i]) << "line " << i;
        EXPECT_TRUE(boxes.empty());
        destroyMenu();
    }
}

// A bad mode ends the reading of SETUP.INF at that point: what came before it is kept, and the
// texts that would have followed are not set.
TEST_F(MenuStartUp, AModeThatIsNoNumberIsReportedAndTheDesignTextsStay)
{
    // The empty value belongs here as well: a key that is present but empty is reported, while a
    // missing one quietly gives mode 0.
    for (const char* mode : {"x", "", "1a"}) {
        SCOPED_TRACE(mode);
        writeSetupInf(std::string("[Country]\r\nEN=SETUP.EXE\r\n[Printer]\r\nName=P1\r\n[Mode]\r\nKAVROQUORVEL=") +
                      mode + "\r\n");
        createMenu();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, L"KAVRO  Installer");
        EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
        // The message ends with an ideographic full stop, U+3002, and not with an ordinary one.
        EXPECT_EQ(boxes[0].text.back(), L'\u3002');
        // The texts from the form's design differ slightly from those set at run time: this one
        // ends in a blank where the English text has a full stop, which shows that the run-time
        // texts were not put in.
        EXPECT_EQ(menu->Label1->Caption(), "Select from the following items ");
        EXPECT_EQ(menu->Label2->Caption(), "Install");
        EXPECT_EQ(menu->Label3->Caption(), "Driver disk creation utility");
        EXPECT_EQ(menu->Label4->Caption(), "Quit");
        EXPECT_EQ(menu->lblTrad->Caption(),
                  "KAVRO and KAVRO Nimbra are registered tradmarks of TOLVA KAVRO CORPORATION.");
        ASSERT_EQ(menu->memWel->LineCount(), 1);
        EXPECT_EQ(memoLine(0), L"Welcome!");
        EXPECT_EQ(menu->lblVer->Caption(), "1.30");
        // What was read before the bad value stands.
        EXPECT_EQ(menu->DriverSetupCommand, L"\"" + cd() + L"SETUP.EXE\"");
        EXPECT_EQ(menu->PrinterName, "P1");
        // The mode keeps its 0, as nothing was converted.
        EXPECT_EQ(menu->CdMode, 0);
        // The window is made all the same.
        EXPECT_TRUE(GetWindowLongW(menu->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        boxes.clear();
        destroyMenu();
    }

    // Under the English lock the English texts are already set, and the
    // memo is already empty.
    language.set(L"DEU");
    // The lock is handled before the mode is read, so the English texts and the E of the version
    // are in place when the error comes.
    writeSetupInf("[Country]\r\nENLock=YES\r\n[Mode]\r\nKAVROQUORVEL=x\r\n");
    createMenu();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(menu->Label1->Caption(), "Select from the following items.");
    EXPECT_EQ(menu->lblTrad->Caption().toWide(),
              L"KAVRO\u00ae and KAVRO Nimbra\u2122 are registered trademarks of TOLVA KAVRO CORPORATION.");
    // Setting the texts empties the memo, and the welcome lines that would fill it again are not
    // reached. Without the lock the design's "Welcome!" was still there.
    EXPECT_EQ(menu->memWel->LineCount(), 0);
    EXPECT_EQ(menu->lblVer->Caption(), "1.30E");
}

// No file is written here, so every read comes back with its default. The printer's default name
// then also appears in the welcome line.
TEST_F(MenuStartUp, WithoutSetupInfEveryValueIsItsDefault)
{
    createMenu();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(menu->PrinterName, "KAVRO PRINTER");
    EXPECT_EQ(menu->CdMode, 0);
    EXPECT_EQ(menu->LangCode, "EN");
    EXPECT_EQ(menu->lblVer->Caption(), "1.30");
    EXPECT_EQ(menu->DriverSetupCommand, L"");  // nothing to start: Install reports it
    EXPECT_EQ(memoLine(0), L"Welcome to the Install Program for the KAVRO PRINTER.");
}

TEST_F(MenuStartUp, ThePrinterNameIsInsertedUnchanged)
{
    // The name itself holds % signs. It has to be put in as plain text: used as a format, or
    // formatted a second time, its %s and %d would ask for arguments that do not exist.
    writeSetupInf("[Printer]\r\nName=Model %s 100% %d\r\n");
    createMenu();
    EXPECT_EQ(memoLine(0), L"Welcome to the Install Program for the Model %s 100% %d.");
}

// The request goes out while the menu is created, as showMenu is not called here, and it does not
// depend on the switch.
TEST_F(MenuStartUp, TheSetupStartersWindowIsAskedToCloseInEveryMode)
{
    writeSetupInf(printerInf);
    for (const wchar_t* arguments : {L"", L"/SET", L"/AUTO"}) {
        SCOPED_TRACE(testing_support::toUtf8(arguments));
        // One window has the exact title and two come close: the second has two blanks, like the
        // menu's own title, and the third goes on after the same beginning. Only an exact match of
        // the whole title may be asked to close.
        CaptionedWindow starter(L"KAVRO Installer");
        CaptionedWindow lookalike(L"KAVRO  Installer");
        CaptionedWindow longer(L"KAVRO Installer 2");
        createMenu(arguments);
        // Exactly one request is expected, and it has been handled by the time createMenu returns,
        // as the test runs no messages in between.
        EXPECT_EQ(starter.closeRequests, 1);
        EXPECT_EQ(lookalike.closeRequests, 0);
        EXPECT_EQ(longer.closeRequests, 0);
        destroyMenu();
    }
}
