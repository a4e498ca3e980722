// DEMO.exe, the driver of tools/demo.sh, run inside the test environment:
//
//   DEMO walk CD_FOLDER OUT_FOLDER   walks both roads of the CD as a user
//                                    would and saves a picture of the
//                                    desktop at each step in OUT_FOLDER;
//   DEMO run CD_FOLDER               starts SETUP.EXE for a user at the
//                                    screen, then the menu, and waits until
//                                    the CD's programs have all closed.
//
// Folders are Windows paths or Unix ones (starting with '/'). Exit code 0
// when the walk went through.
#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Drives the CD's programs through their windows, either unattended with pictures or for a person
// at the screen. In walk mode a Walk goes through the install road and then the disk road: each
// step starts or clicks something, waits for the window, text or process end that proves it
// worked, and takes a picture. In run mode the programs are only started and waited for. Programs
// are recognised by their full path under the CD folder, because the CD's programs also start one
// another.
const wchar_t* const menuCaption = L"KAVRO  Installer";
const wchar_t* const utilityCaption = L"KAVRO Driver Disk Creation Utility";
const wchar_t* const printerChoiceCaption = L"Select Printer";
const wchar_t* const standInCaption = L"KAVRO Printer Driver Setup (stand-in)";
// Relative to the CD folder, which folderArgument ends with a backslash, so plain concatenation
// gives a full path.
const wchar_t* const cdPrograms[] = {L"SETUP.EXE", L"KVSETUP.EXE", L"FLOPKIT.EXE", L"DRIVER\\INSTALL.EXE"};
// The limit in milliseconds for a single wait, 20 s, not for a whole road.
constexpr milliseconds stepWait{20000};

// Gives the form the rest of the code relies on: D:\CD becomes D:\CD\, and a Unix path is
// converted first and then gets its backslash. An empty argument stays empty.
std::wstring folderArgument(const wchar_t* text)
{
    std::wstring folder = text;
    if (!folder.empty() && folder[0] == L'/') folder = windowsPath(toUtf8(folder));
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    return folder;
}

void say(const std::string& text)
{
    std::printf("demo: %s\n", text.c_str());
    // Redirected output is buffered in blocks; without the flush the progress lines would arrive
    // late.
    std::fflush(stdout);
}

bool anyCdProgramRuns(const std::wstring& cd)
{
    for (const wchar_t* program : cdPrograms)
        if (!WindowDriver::processesOf(cd + program).empty()) return true;
    return false;
}

// One pass over both roads. The pictures of both share one numbering through saved_.
class Walk {
public:
    Walk(std::wstring cd, std::wstring out) : cd_(std::move(cd)), out_(std::move(out)) {}

    int run()
    {
        // The result is not looked at because the folder may exist already. Only the last level is
        // created, so its parent must exist.
        CreateDirectoryW(out_.c_str(), nullptr);
        // The disk road is tried only after the install road succeeded. On failure the last
        // picture shows the desktop as the failed step left it.
        if (!installRoad() || !diskRoad()) {
            snap("failed");
            return 1;
        }
        say("both roads walked; " + std::to_string(saved_.size()) + " pictures in " + toUtf8(out_) + ":");
        for (const std::string& name : saved_) say("  " + name);
        return 0;
    }

private:
    // Returns false so that a step can report and leave in one statement.
    bool fail(const std::string& what)
    {
        say("FAILED: " + what);
        return false;
    }

    // The number comes from the pictures saved so far: with two in saved_, the next is
    // 03-printer-choice.png. One that cannot be saved is reported, its number goes to the next,
    // and the walk continues.
    void snap(const std::string& name)
    {
        char number[8];
        std::snprintf(number, sizeof number, "%02zu-", saved_.size() + 1);
        const std::string file = number + name + ".png";
        Image image = Screenshot::ofDesktopWhenSettled();
        if (image.empty() || !Screenshot::save(image, out_ + fromUtf8(file))) {
            say("cannot save " + file);
            return;
        }
        saved_.push_back(file);
    }

    // Looks up the processes anew on every try, since the program may not be running yet. Each
    // window lookup gets no waiting time of its own, so one process without the window does not
    // hold up the others; stepWait bounds the whole. Null means the time ran out.
    HWND waitForWindowOf(const std::wstring& program, const std::wstring& caption)
    {
        HWND found = nullptr;
        waitFor(
            [&] {
                for (DWORD id : WindowDriver::processesOf(cd_ + program))
                    if ((found = WindowDriver::waitForWindow(id, caption, milliseconds(0)))) return true;
                return false;
            },
            stepWait);
        return found;
    }

    // A program that has not started yet also counts as ended, so callers first make sure that it
    // has run.
    bool waitUntilEnded(const std::wstring& program)
    {
        return waitFor([&] { return WindowDriver::processesOf(cd_ + program).empty(); }, stepWait);
    }

    // SETUP.EXE starts the menu with /SET; the menu closes it and starts
    // the driver's setup program, here the stand-in, and closes.
    bool installRoad()
    {
        say("install road: starting SETUP.EXE");
        Process setup = WindowDriver::start(cd_ + L"SETUP.EXE", L"", cd_);
        if (!setup.valid()) return fail("SETUP.EXE does not start (error " + std::to_string(setup.startError()) + ")");
        HWND standIn = waitForWindowOf(L"DRIVER\\INSTALL.EXE", standInCaption);
        if (!standIn) return fail("the driver's setup program did not come up");
        if (!waitUntilEnded(L"SETUP.EXE") || !waitUntilEnded(L"KVSETUP.EXE"))
            return fail("the starter or the menu did not close");
        snap("install-road-driver-setup");
        say("install road: SETUP.EXE and the menu have closed; the driver's setup program (stand-in) runs");
        WindowDriver::pressButton(WindowDriver::findChildByText(standIn, L"Close"));
        if (!waitUntilEnded(L"DRIVER\\INSTALL.EXE")) return fail("the stand-in did not close");
        return true;
    }

    // The menu, its utility choice, the printer choice, the wizard, and
    // Quit back to the menu.
    bool diskRoad()
    {
        say("disk road: starting KVSETUP.EXE");
        menu_ = WindowDriver::start(cd_ + L"KVSETUP.EXE", L"", cd_);
        HWND menu = waitForWindowOf(L"KVSETUP.EXE", menuCaption);
        if (!menu) return fail("the menu did not come up");
        snap("menu");

        say("disk road: the menu's driver disk creation utility");
        WindowDriver::click(WindowDriver::findChildByName(menu, L"btbFkit"));
        // The sample CD's FLOPKIT.INF lists two printers: the choice comes first.
        HWND choice = waitForWindowOf(L"FLOPKIT.EXE", printerChoiceCaption);
        if (!choice) return fail("the utility's printer choice did not come up");
        if (!waitUntilEnded(L"KVSETUP.EXE")) return fail("the menu did not close");
        snap("printer-choice");
        // The second printer, as a user picks it with the arrow key.
        HWND list = WindowDriver::findChildByName(choice, L"cmbSelPrn");
        // Posted, so that the key goes through the program's message queue like a typed one.
        PostMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
        // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat
        // count.
        PostMessageW(list, WM_KEYUP, VK_DOWN, 0xC0000001);
        // Posting returns before the key is handled. Selections count from 0, so 1 is the second
        // printer.
        waitFor([&] { return SendMessageW(list, CB_GETCURSEL, 0, 0) == 1; }, milliseconds(3000));
        snap("printer-chosen");
        say("disk road: printer \"" + toUtf8(WindowDriver::text(WindowDriver::findChildByName(choice, L"lblSelPrn"))) +
            "\" chosen");
        WindowDriver::click(WindowDriver::findChildByName(choice, L"Button1"));
        HWND wizard = waitForWindowOf(L"FLOPKIT.EXE", utilityCaption);
        if (!wizard) return fail("the wizard did not come up after the printer choice");
        snap("wizard-first-screen");
        say("disk road: " + toUtf8(WindowDriver::text(WindowDriver::findChildByName(wizard, L"lblReq"))));

        HWND message = WindowDriver::findChildByName(wizard, L"lblMes");
        // Read before the click; read afterwards, it might already be the new text, and the wait
        // for a change would run out.
        const std::wstring firstMessage = WindowDriver::text(message);
        WindowDriver::click(WindowDriver::findChildByName(wizard, L"btbOK"));
        if (!waitFor([&] { return WindowDriver::text(message) != firstMessage; }, stepWait))
            return fail("Next did not lead to the first disk");
        snap("wizard-disk-1");
        say("disk road: " + toUtf8(WindowDriver::text(message)));

        // The question is looked for by process, so the id is taken while the wizard is still
        // open.
        DWORD utility = WindowDriver::processOf(wizard);
        WindowDriver::click(WindowDriver::findChildByName(wizard, L"btbCan"));
        HWND box = WindowDriver::waitForMessageBox(utility, stepWait);
        if (!box) return fail("Quit asked no question");
        snap("quit-question");
        WindowDriver::answerMessageBox(box, IDOK);
        if (!waitUntilEnded(L"FLOPKIT.EXE")) return fail("the utility did not end");

        // The first menu process ended earlier, so this is a new one and the old window handle no
        // longer serves.
        menu = waitForWindowOf(L"KVSETUP.EXE", menuCaption);
        if (!menu) return fail("the menu did not come back");
        snap("menu-again");
        say("disk road: Quit brought the menu back; leaving it");
        WindowDriver::click(WindowDriver::findChildByName(menu, L"BitBtn3"));
        // fail runs only when the wait runs out, and its false becomes the result.
        return waitUntilEnded(L"KVSETUP.EXE") || fail("the menu did not close on Quit");
    }

    std::wstring cd_;
    std::wstring out_;
    std::vector<std::string> saved_;
    Process menu_;
};

// For a user at the screen: no step is taken for them.
int runForUser(const std::wstring& cd)
{
    // Two rounds, each lasting until none of the CD's programs runs. They are polled every half
    // second with no time limit, as the user sets the pace.
    say("starting SETUP.EXE from " + toUtf8(cd));
    Process setup = WindowDriver::start(cd + L"SETUP.EXE", L"", cd);
    if (!setup.valid()) {
        say("SETUP.EXE does not start (error " + std::to_string(setup.startError()) + ")");
        return 1;
    }
    setup.release();
    say("the install road: SETUP.EXE starts the menu, which starts the driver's setup program (a stand-in); "
        "close it when you have seen it");
    while (anyCdProgramRuns(cd)) Sleep(500);

    say("now the menu, KVSETUP.EXE: try its driver disk creation utility; quit the menu to end the demo");
    Process menu = WindowDriver::start(cd + L"KVSETUP.EXE", L"", cd);
    menu.release();
    while (anyCdProgramRuns(cd)) Sleep(500);
    say("the CD's programs have all closed");
    return 0;
}

}  // namespace

int main()
{
    int argc = 0;
    // The wide command line keeps characters in folder names that main's narrow arguments could
    // lose.
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    // Without arguments the mode is empty and matches neither case. A wrong argument count also
    // ends at the usage text with exit code 2, while a failed step gives 1.
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"walk" && argc == 4) return Walk(folderArgument(argv[2]), folderArgument(argv[3])).run();
    if (mode == L"run" && argc == 3) return runForUser(folderArgument(argv[2]));
    std::fprintf(stderr, "usage: DEMO walk CD_FOLDER OUT_FOLDER | DEMO run CD_FOLDER\n");
    return 2;
}
