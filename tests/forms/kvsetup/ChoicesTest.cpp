// The menu's choices and switch actions: the driver's setup program started
// (a stand-in that records its start), its failures reported, "/AUTO"
// closing while a watched module is loaded.
#include "tests/forms/kvsetup/MenuFixture.h"

#include "tests/support/StandIn.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>

using testing_support::StandIn;
using testing_support::WindowDriver;
using testing_support::waitFor;

namespace {

// Reads the style from the live window, so the answer holds for the moment of the call; the table
// of failed starts below calls it while a message box is up and again after it.
bool isTopmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

}  // namespace

using MenuChoices = MenuTest;

// The program part of the value goes inside the quotes together with the CD folder, and what
// follows the first blank stays outside them: "Disk1\setup.exe /lang en" becomes
// "<folder>Disk1\setup.exe" /lang en.
TEST_F(MenuChoices, InstallStartsTheSetupCommandAndCloses)
{
    // The CD folder's name has a blank; the value's first blank ends its program.
    StandIn setup(cd() + L"Disk1\\setup.exe");
    writeSetupInf("[Country]\r\nEN=Disk1\\setup.exe /lang en\r\n");
    openMenu();
    ASSERT_TRUE(WindowDriver::click(menu->btbInst->Handle()));
    ASSERT_TRUE(waitFor([this] { return closed(); }));
    // ASSERT rather than EXPECT, because starts()[0] on the next line needs an entry to be there.
    ASSERT_TRUE(setup.waitForStarts(1));
    EXPECT_EQ(setup.starts()[0].commandLine, L"\"" + cd() + L"Disk1\\setup.exe\" /lang en");
    EXPECT_TRUE(boxes.empty());
}

// Under /SET the close is checked straight after Show, with no waiting, so the start and the close
// must both be done by the time Show returns.
TEST_F(MenuChoices, SetInstallsAtOnceWithoutShowingTheMenu)
{
    StandIn setup(cd() + L"SETUP\\SETUP.EXE");
    writeSetupInf("[Country]\r\nEN=SETUP\\SETUP.EXE\r\n");
    createMenu(L"/SET");
    showMenu();
    EXPECT_TRUE(closed());
    EXPECT_FALSE(IsWindowVisible(menu->Handle()));
    ASSERT_TRUE(setup.waitForStarts(1));
    EXPECT_EQ(setup.starts()[0].commandLine, L"\"" + cd() + L"SETUP\\SETUP.EXE\"");
}

TEST_F(MenuChoices, TheSetupProgramIsTheSameWhateverQuotesTheProfileReadLeft)
{
    // The profile read takes away quotes around the whole value. SUB.EXE,
    // shorter-named than the program in SUB DIR, must never start for it.
    StandIn inFolder(cd() + L"SUB DIR\\REC.EXE");
    // Stands directly in the CD folder under the same file name, so the two programs differ by
    // folder alone and a start of the wrong one is noticed.
    StandIn beside(cd() + L"REC.EXE");
    StandIn shorterNamed(cd() + L"SUB.EXE");
    struct Case {
        const char* value;     // as written in SETUP.INF
        const StandIn& started;
        std::wstring command;  // after the CD folder's opening quote
    };
    const std::wstring sub = L"SUB DIR\\REC.EXE\"";
    // In the third row the read strips the first and last quote and leaves SUB DIR\REC.EXE" /q "x
    // y, from which the menu must restore both pairs. Blanks and tabs between program and
    // arguments shrink to one blank, while those between arguments stay, as in "/a  /b". REC
    // without an extension is quoted as it is and still starts REC.EXE.
    const Case cases[] = {
        {"\"SUB DIR\\REC.EXE\"", inFolder, sub},
        {"\"SUB DIR\\REC.EXE\" /q", inFolder, sub + L" /q"},
        {"\"SUB DIR\\REC.EXE\" /q \"x y\"", inFolder, sub + L" /q \"x y\""},
        {"\"SUB DIR\\REC.EXE\" \"x y\"", inFolder, sub + L" \"x y\""},
        {"\"SUB DIR\\REC.EXE\"\t/t", inFolder, sub + L" /t"},
        {"'SUB DIR\\REC.EXE'", inFolder, sub},
        {"SUB DIR\\REC.EXE", inFolder, sub},
        {"SUB DIR\\REC.EXE /q \"x y\"", inFolder, sub + L" /q \"x y\""},
        {"SUB DIR\\REC /q", inFolder, L"SUB DIR\\REC\" /q"},
        {"REC.EXE\t/t", beside, L"REC.EXE\" /t"},
        {"REC.EXE \t /a  /b", beside, L"REC.EXE\" /a  /b"},
        {"REC.EXE /q \"x y\"", beside, L"REC.EXE\" /q \"x y\""},
        {"\"REC.EXE\"", beside, L"REC.EXE\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::size_t before = c.started.starts().size();
        writeSetupInf(std::string("[Country]\r\nEN=") + c.value + "\r\n");
        createMenu(L"/SET");
        showMenu();
        EXPECT_TRUE(boxes.empty()) << "the start failed";
        // Emptied so that a box from this case does not fail the following ones as well.
        boxes.clear();
        destroyMenu();
        // On a missing start the loop goes on to the next case; reading back() here would compare
        // with an earlier case's command line, or with nothing at all.
        if (!c.started.waitForStarts(before + 1)) {
            ADD_FAILURE() << "the program was not started";
            continue;
        }
        EXPECT_EQ(c.started.starts().back().commandLine, L"\"" + cd() + c.command);
    }
    // Windows tries an unquoted command line at each blank, so a line that lost its quotes could
    // end at "SUB" and find SUB.EXE.
    EXPECT_TRUE(shorterNamed.starts().empty());
}

TEST_F(MenuChoices, ASecondChoiceWhileTheFirstIsStartingIsDropped)
{
    // The stand-in stays, so that every start it had can be counted.
    StandIn setup(cd() + L"once\\setup.exe");
    writeSetupInf("[Country]\r\nEN=once\\setup.exe /stay\r\n");
    openMenu();
    // Both clicks wait in the queue; the second comes while the first one
    // lets pending messages run before its start.
    ASSERT_TRUE(WindowDriver::click(menu->btbInst->Handle()));
    // A further Install and then a Quit are queued behind the first click; neither may lead to
    // another start or disturb the one under way.
    ASSERT_TRUE(WindowDriver::click(menu->btbInst->Handle()));
    ASSERT_TRUE(WindowDriver::click(menu->BitBtn3->Handle()));
    ASSERT_TRUE(waitFor([this] { return closed(); }));
    // Runs what is still queued after the close, so that a late click would have had its effect
    // before the starts are counted.
    testing_support::processPendingMessages();
    ASSERT_TRUE(setup.waitForStarts(1));
    std::vector<DWORD> running = WindowDriver::processesNamed(L"setup.exe");
    for (DWORD id : running) testing_support::Process::open(id).terminate();
    EXPECT_EQ(running.size(), 1u);
    EXPECT_EQ(setup.starts().size(), 1u);
}

// Two ways to fail, no program at the path and no usable command, are tried through the button,
// and the /SET rows repeat those that a missing program or a missing SETUP.INF causes. The outcome
// must be one and the same box.
TEST_F(MenuChoices, AFailedStartIsReportedOnceThenTheMenuCloses)
{
    struct Case {
        const char* what;
        const wchar_t* arguments;
        std::string setupInf;  // empty: none
    };
    // 234 letters and ".exe" make 238 characters, so the command passes 254 once the CD folder's
    // path has 17 or more; "Driver CD\" alone gives 10 of them.
    const std::string longName(254 - 20, 'x');  // with the folder, longer than 254
    const Case cases[] = {
        {"Install, program missing", L"", "[Country]\r\nEN=SETUP\\SETUP.EXE\r\n"},
        {"/SET, program missing", L"/SET", "[Country]\r\nEN=SETUP\\SETUP.EXE\r\n"},
        {"Install without SETUP.INF", L"", ""},
        {"/SET without SETUP.INF", L"/SET", ""},
        {"Install, command too long", L"", "[Country]\r\nEN=" + longName + ".exe\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The CD folder is shared by the whole table, so the file of the case before must be
        // removed for a case that wants none.
        if (!c.setupInf.empty()) writeSetupInf(c.setupInf);
        else DeleteFileW((cd() + L"SETUP.INF").c_str());
        // Both flags begin with the value that the Install cases must not end with, so a box that
        // never asked for an answer cannot pass for a good one.
        bool topmostDuringBox = true;
        bool visibleDuringBox = false;
        answerBox = [&](const ShownBox&) {
            topmostDuringBox = isTopmost(menu->Handle());
            visibleDuringBox = IsWindowVisible(menu->Handle()) != FALSE;
            return IDOK;
        };
        bool set = c.arguments[0] != L'\0';
        // openMenu would wait for a window on the screen, which /SET never brings, so these cases
        // create and show the menu themselves.
        if (set) {
            createMenu(c.arguments);
            showMenu();
        } else {
            openMenu();
            ASSERT_TRUE(WindowDriver::click(menu->btbInst->Handle()));
        }
        ASSERT_TRUE(waitFor([this] { return closed(); }));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, L"Can not find printer diver setup.exe");
        EXPECT_EQ(boxes[0].caption, L"Installer debug error");
        EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR));
        // A topmost window stands above ordinary ones and could cover the box, so the menu has to
        // give up that style before the box appears, and it does not take it back afterwards.
        EXPECT_FALSE(topmostDuringBox);
        EXPECT_FALSE(isTopmost(menu->Handle()));
        EXPECT_EQ(visibleDuringBox, !set) << "under /SET no choice is offered";
        boxes.clear();
        destroyMenu();
    }
}

TEST_F(MenuChoices, ACommandOfExactly254CharactersIsStillStarted)
{
    // Fills up whatever the folder leaves: with a folder path of 60 characters the name gets 190,
    // and ".exe" brings the sum to 254. The two quotes put around the program are not counted in
    // this length. The folder path must be shorter than 250 characters.
    std::wstring name(254 - cd().size() - 4, L'y');
    StandIn setup(cd() + name + L".exe");
    writeSetupInf("[Country]\r\nEN=" + testing_support::toUtf8(name) + ".exe\r\n");
    createMenu(L"/SET");
    ASSERT_EQ(cd().size() + name.size() + 4, 254u);
    showMenu();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(setup.waitForStarts(1));
}

TEST_F(MenuChoices, AnErrorWhileReportingGivesTheDebugBox)
{
    writeSetupInf("[Country]\r\nEN=SETUP\\SETUP.EXE\r\n");
    // Throws for the first report alone, so the box that follows it can still be answered.
    answerBox = [](const ShownBox& box) -> int {
        if (box.caption == L"Installer debug error") throw cl::Exception(L"the box cannot be shown");
        return IDOK;
    };
    createMenu(L"/SET");
    showMenu();
    EXPECT_TRUE(closed());
    // The fixture records a box before asking for its answer, so the one that threw is counted
    // too.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, L"Illegal!.");
    EXPECT_EQ(boxes[1].caption, L"KAVRO Debug");
    EXPECT_EQ(boxes[1].flags, static_cast<UINT>(MB_OK));
}

TEST_F(MenuChoices, QuitClosesWithoutStartingAnything)
{
    // A program that could be started and a SETUP.INF that names it are both in place, so the
    // absence of a start is due to Quit and not to a failure.
    StandIn setup(cd() + L"SETUP.EXE");
    writeSetupInf("[Country]\r\nEN=SETUP.EXE\r\n");
    openMenu();
    ASSERT_TRUE(WindowDriver::click(menu->BitBtn3->Handle()));
    ASSERT_TRUE(waitFor([this] { return closed(); }));
    EXPECT_TRUE(setup.starts().empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MenuChoices, AutoClosesAtOnceOnlyWhileAWatchedProgramRuns)
{
    writeSetupInf("[Country]\r\nEN=SETUP.EXE\r\n");
    struct Case {
        const wchar_t* program;  // a running program's file, below the test folder; nullptr: none
        const wchar_t* arguments;
        bool closesAtOnce;
    };
    // The file name is compared whole and in any letter case, and the folder plays no part: a
    // letter in front (XQRVLS16.EXE) or a second extension behind (QRVLS16.EXE.EXE) already makes
    // it another program.
    const Case cases[] = {
        {L"c\\apps\\qrvls16.exe", L"/AUTO", true},
        {L"QRVLS32.EXE", L"/AUTO", true},
        {L"Quorvels\\Quorvels.exe", L"/auto", true},
        {L"XQRVLS16.EXE", L"/AUTO", false},
        {L"QRVLS16.EXE.EXE", L"/AUTO", false},
        {nullptr, L"/AUTO", false},
        {L"QRVLS16.EXE", L"", false},  // the walk runs, but only "/AUTO" acts on it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program ? testing_support::toUtf8(c.program) : "none");
        testing_support::TemporaryFolder folder;
        // Declared after the folder and so destroyed before it, since the running program's file
        // lies in that folder.
        testing_support::Process running;
        if (c.program) {
            StandIn helper(folder.file(c.program));
            running = WindowDriver::start(helper.path(), L"/stay");
            ASSERT_TRUE(running.valid());
            // The menu looks for running programs when it is created or shown, so the helper must
            // have reported its start before that.
            ASSERT_TRUE(helper.waitForStarts(1));
        }
        createMenu(c.arguments);
        showMenu();
        EXPECT_EQ(closed(), c.closesAtOnce);
        EXPECT_EQ(IsWindowVisible(menu->Handle()) != FALSE, !c.closesAtOnce);
        if (c.closesAtOnce) {
            EXPECT_EQ(menu->WindowState(), cl::wsMinimized);
        }
        EXPECT_TRUE(boxes.empty());
        destroyMenu();
    }
}

TEST_F(MenuChoices, AutoClosesWhileTheWatchedLibraryIsLoaded)
{
    // Any library loaded under the watched name counts.
    testing_support::TemporaryFolder folder;
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    std::wstring library = folder.file(L"msprint.dll");
    ASSERT_TRUE(CopyFileW((std::wstring(system) + L"\\version.dll").c_str(), library.c_str(), FALSE));
    // Loaded into the test's own process, which is also the one the menu runs in, so the search
    // must take in the modules of that process.
    HMODULE loaded = LoadLibraryExW(library.c_str(), nullptr, 0);
    ASSERT_NE(loaded, nullptr);
    createMenu(L"/AUTO");
    showMenu();
    EXPECT_TRUE(closed());
    destroyMenu();
    // Balances the single load, which lets Windows unload the library; the second menu then has
    // nothing to find and stays open.
    FreeLibrary(loaded);

    createMenu(L"/AUTO");
    showMenu();
    EXPECT_FALSE(closed());
}
