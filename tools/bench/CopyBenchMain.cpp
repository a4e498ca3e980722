// COPYBENCH.EXE: the user's part of one disk's copy, for tools/bench/bench-copy.sh.
// It waits for the FLOPKIT.EXE window that the script has started, presses
// Next and Copy for a set of one disk onto A:, waits until the drive choice
// is back, quits the utility and waits for it to end. It prints the time
// from Copy to the drive choice; exit code 0 when all went as a user sees it.
#include "tests/support/Process.h"
#include "tests/support/WindowDriver.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

using namespace testing_support;

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "COPYBENCH: %s\n", what);
    return 1;
}

}  // namespace

int main()
{
    const std::wstring selectDrive = L"Select a destination floppy drive to copy to.";
    HWND window = WindowDriver::waitForWindow(0, L"KAVRO Driver Disk Creation Utility", milliseconds(60000));
    if (!window) return fail("no FLOPKIT window");
    const DWORD id = WindowDriver::processOf(window);
    Process program = Process::open(id);
    auto control = [&](const wchar_t* name) { return WindowDriver::waitForChildByName(window, name); };
    auto message = [&] { return WindowDriver::text(control(L"lblMes")); };

    if (!waitFor([&] { return message() == selectDrive; })) return fail("no first screen");
    if (!WindowDriver::click(control(L"btbOK"))) return fail("cannot press Next");
    if (!waitFor([&] { return WindowDriver::isVisible(control(L"btbCopy")); })) return fail("no disk screen");

    const auto started = std::chrono::steady_clock::now();
    if (!WindowDriver::click(control(L"btbCopy"))) return fail("cannot press Copy");
    bool boxCame = false;
    if (!waitFor([&] {
            boxCame = WindowDriver::findMessageBox(id) != nullptr;
            return boxCame || message() == selectDrive;
        }, milliseconds(120000)))
        return fail("the copy did not end");
    if (boxCame) return fail("the copy failed with an error box");
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    if (!WindowDriver::click(control(L"btbCan"))) return fail("cannot press Quit");
    HWND box = WindowDriver::waitForMessageBox(id);
    if (!box || !WindowDriver::answerMessageBox(box, IDOK)) return fail("no Quit question");
    if (!program.waitForExit(milliseconds(30000))) return fail("the utility did not end");
    std::printf("copy %.1f ms\n", took.count() / 1000.0);
    return 0;
}
