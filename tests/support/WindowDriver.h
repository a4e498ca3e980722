// Drives and reads the windows of a program the way a user sees them: from a
// separate test process (end-to-end tests) or from the test's own process
// (form tests). Everything that waits has a bound and polls; a window that
// does not come gives nullptr, not a hang.
//
// Posted mouse messages reach a window of the test's own thread only while
// the test handles its messages: wait with waitFor() afterwards.
#pragma once

#include "tests/support/Process.h"
#include "tests/support/Waiting.h"

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

class WindowDriver {
public:
    // --- programs ---------------------------------------------------------
    // Starts `program` (a Windows path) with `arguments` in `workingFolder`
    // (empty: the test's own). The program is ended when the Process goes,
    // unless it is released. On failure the Process is not valid() and
    // tells startError(). With a `desktop` name the program runs on that
    // desktop (made when missing; Wine shows one without a size of its own
    // in the registry as separate windows, not as a virtual desktop), and so
    // do the programs it starts.
    static Process start(const std::wstring& program, const std::wstring& arguments = L"",
                         const std::wstring& workingFolder = L"", const std::wstring& desktop = L"");
    // Ids of the running processes whose program file is `fileName`
    // (L"SETUP.EXE"; no folder, any case).
    static std::vector<DWORD> processesNamed(const std::wstring& fileName);
    // Ids of the running processes of exactly this program file (a Windows
    // path, any case): a program of one CD folder, not its namesakes.
    static std::vector<DWORD> processesOf(const std::wstring& programPath);

    // --- finding windows --------------------------------------------------
    // Visible top-level windows of process `processId` (0: of any process).
    static std::vector<HWND> topLevelWindows(DWORD processId);
    // Waits for a visible top-level window with exactly this caption.
    static HWND waitForWindow(DWORD processId, const std::wstring& caption,
                              milliseconds timeout = kDefaultWait);
    // All windows inside `parent`, children of children included, in Z order.
    static std::vector<HWND> children(HWND parent);
    // The first window inside `parent` whose text is exactly `text`.
    static HWND findChildByText(HWND parent, const std::wstring& text);
    // The control inside `parent` whose component name (window property
    // L"ComponentName", a global atom) is `name`.
    static HWND findChildByName(HWND parent, const std::wstring& name);
    // The same, waiting for it to appear.
    static HWND waitForChildByName(HWND parent, const std::wstring& name,
                                   milliseconds timeout = kDefaultWait);

    // --- reading windows --------------------------------------------------
    static std::wstring text(HWND window);           // WM_GETTEXT, also across processes
    static std::wstring componentName(HWND window);  // empty if it has none
    static std::wstring className(HWND window);
    static bool isVisible(HWND window);              // it and all its parents are shown
    static bool isEnabled(HWND window);              // it and all its parents take input
    static RECT screenRect(HWND window);             // frame included, screen coordinates
    static RECT clientRect(HWND window);             // client area, client coordinates
    static DWORD processOf(HWND window);

    // --- input ------------------------------------------------------------
    // A left click at the centre of the control: WM_MOUSEMOVE, WM_LBUTTONDOWN
    // and WM_LBUTTONUP posted in client coordinates. A user cannot click what
    // is hidden or disabled (as the owner of an open modal box is): false then,
    // and nothing is posted.
    static bool click(HWND control);
    // BM_CLICK, posted: the button clicks itself whatever the mouse does.
    static bool pressButton(HWND button);
    // WM_MOUSEMOVE at `point` (client coordinates), or at the centre.
    static bool moveMouse(HWND window, POINT point);
    static bool moveMouse(HWND window);

    // --- message boxes ----------------------------------------------------
    // A visible message box (dialog class "#32770") of the process (0: any).
    static HWND findMessageBox(DWORD processId);
    static HWND waitForMessageBox(DWORD processId, milliseconds timeout = kDefaultWait);
    static std::wstring messageBoxText(HWND box);     // its static text, id 0xFFFF
    static std::wstring messageBoxCaption(HWND box);
    // Ids of its push buttons (IDOK, IDCANCEL, IDYES...), left to right.
    static std::vector<int> messageBoxButtons(HWND box);
    // Answers as its button `answer` would (IDOK, IDCANCEL, IDYES...); false if
    // it has no such button. IDCANCEL also answers a box without one, as Esc does.
    static bool answerMessageBox(HWND box, int answer);
};

}  // namespace testing_support
