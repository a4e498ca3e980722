/*
 * Works on windows from outside through their handles, and keeps no state between calls. Windows
 * are found by enumerating them and comparing process, text, class or a property; the waiting
 * searches repeat the plain ones inside waitFor, which also handles this thread's messages. Text
 * is read with sent messages that have a time limit, while mouse input, button presses and box
 * answers are posted. A true result from those therefore means only that the message was queued,
 * and the effect has to be waited for.
 */
#include "tests/support/WindowDriver.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>

namespace testing_support {

namespace {

// Long enough for a busy machine, short enough that a hung program fails a
// test instead of stopping the run.
constexpr UINT kSendTimeoutMs = 5000;

// Both sides of a name or path comparison pass through this, so that case does not count.
std::wstring upper(std::wstring s)
{
    for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

// Quotes are added only where a blank, tab or quote makes them necessary: C:\My CD\A.EXE is
// wrapped, C:\CD\A.EXE stays as it is.
std::wstring quoteArgument(const std::wstring& s)
{
    return s.find_first_of(L" \t\"") == std::wstring::npos ? s : L"\"" + s + L"\"";
}

// A client area starts at 0,0, so the centre is half its size, rounded down: 75 by 25 gives 37,12.
POINT centreOf(HWND window)
{
    RECT r = WindowDriver::clientRect(window);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Mouse messages carry x in the low word and y in the high word, 16 bits each.
LPARAM pointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// Travels through EnumWindows as its LPARAM: the filter goes in, the matches come out. A processId
// of 0 switches the filter off.
struct TopLevelSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectTopLevel(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<TopLevelSearch*>(param);
    if (IsWindowVisible(window) &&
        (search->processId == 0 || WindowDriver::processOf(window) == search->processId))
        search->found.push_back(window);
    // TRUE keeps the enumeration going; FALSE would end it at this window.
    return TRUE;
}

// Takes hidden windows too, unlike collectTopLevel, so a search by name also finds a control that
// is not shown.
BOOL CALLBACK collectChild(HWND window, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

}  // namespace

Process WindowDriver::start(const std::wstring& program, const std::wstring& arguments,
                            const std::wstring& workingFolder, const std::wstring& desktop)
{
    // The program's path comes first because a started program expects its own name as the first
    // argument.
    std::wstring commandLine = quoteArgument(program);
    if (!arguments.empty()) commandLine += L" " + arguments;
    // lpDesktop is a pointer to writable text, so it gets a copy, which must live until
    // CreateProcessW has returned.
    std::wstring desktopName = desktop;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!desktopName.empty()) startup.lpDesktop = desktopName.data();
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &info))
        return Process::failed(GetLastError());
    // Closing this handle does not end the thread; only the process handle is passed on to the
    // Process.
    CloseHandle(info.hThread);
    return Process(info.hProcess, info.dwProcessId, true);
}

std::vector<DWORD> WindowDriver::processesNamed(const std::wstring& fileName)
{
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // A failed snapshot looks the same to the caller as no running process of that name.
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    const std::wstring wanted = upper(fileName);
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        std::wstring name = entry.szExeFile;
        // Should the entry hold a path, only the part after the last separator is compared:
        // D:\CD\SETUP.EXE counts as SETUP.EXE.
        auto slash = name.find_last_of(L"\\/");
        if (slash != std::wstring::npos) name.erase(0, slash + 1);
        if (upper(name) == wanted) ids.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return ids;
}

std::vector<DWORD> WindowDriver::processesOf(const std::wstring& programPath)
{
    std::vector<DWORD> ids;
    const std::wstring wanted = upper(programPath);
    // Narrows the search by file name first, so that only namesakes need opening. Without a
    // separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole string.
    for (DWORD id : processesNamed(programPath.substr(programPath.find_last_of(L"\\/") + 1))) {
        // This limited right is enough to ask for the path. A process that has ended meanwhile or
        // may not be opened is left out.
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        if (!process) continue;
        wchar_t path[MAX_PATH * 4] = {};
        DWORD size = MAX_PATH * 4;
        if (QueryFullProcessImageNameW(process, 0, path, &size) && upper(path) == wanted) ids.push_back(id);
        CloseHandle(process);
    }
    return ids;
}

std::vector<HWND> WindowDriver::topLevelWindows(DWORD processId)
{
    TopLevelSearch search{processId, {}};
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WindowDriver::waitForWindow(DWORD processId, const std::wstring& caption, milliseconds timeout)
{
    // Set by the condition when it succeeds, so it is still null after a timeout.
    HWND found = nullptr;
    waitFor(
        [&] {
            for (HWND w : topLevelWindows(processId))
                if (text(w) == caption) return (found = w) != nullptr;
            return false;
        },
        timeout);
    return found;
}

std::vector<HWND> WindowDriver::children(HWND parent)
{
    std::vector<HWND> found;
    EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND WindowDriver::findChildByText(HWND parent, const std::wstring& wanted)
{
    for (HWND w : children(parent))
        if (text(w) == wanted) return w;
    return nullptr;
}

HWND WindowDriver::findChildByName(HWND parent, const std::wstring& name)
{
    for (HWND w : children(parent))
        if (componentName(w) == name) return w;
    return nullptr;
}

HWND WindowDriver::waitForChildByName(HWND parent, const std::wstring& name, milliseconds timeout)
{
    HWND found = nullptr;
    waitFor([&] { return (found = findChildByName(parent, name)) != nullptr; }, timeout);
    return found;
}

std::wstring WindowDriver::text(HWND window)
{
    // The text may change between asking its length and asking for it (a
    // program that lets messages run in the middle of its work): a text that
    // fills the buffer is asked for again when it has grown meanwhile.
    for (int attempt = 0; attempt < 5; ++attempt) {
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length))
            return {};
        // One character more than the length, for the closing null that WM_GETTEXT writes.
        std::wstring buffer(length + 1, L'\0');
        DWORD_PTR copied = 0;
        if (!SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                                 SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
            return {};
        // Cuts off the closing null, and the rest of the buffer if the text has become shorter.
        buffer.resize(std::min<size_t>(copied, length));
        DWORD_PTR now = 0;
        // The text is accepted if it came up short of the buffer, if its length cannot be asked
        // again, or if it has not grown. With length 5, copied 5 and now 9 it may be cut off, so
        // another round starts.
        if (copied < length || !SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG,
                                                    kSendTimeoutMs, &now) || now <= length)
            return buffer;
    }
    // A text that grew in all five rounds is given up as empty rather than returned cut off.
    return {};
}

std::wstring WindowDriver::componentName(HWND window)
{
    // The property's value is itself the atom, not a pointer to a name, which is why it can be
    // read from another process.
    auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, L"ComponentName")));
    if (!atom) return {};
    wchar_t name[256];
    UINT n = GlobalGetAtomNameW(atom, name, 256);
    return std::wstring(name, n);
}

std::wstring WindowDriver::className(HWND window)
{
    wchar_t name[256];
    int n = GetClassNameW(window, name, 256);
    return std::wstring(name, n > 0 ? n : 0);
}

bool WindowDriver::isVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

bool WindowDriver::isEnabled(HWND window)
{
    // Climbs by GA_PARENT, which leads to parents but not to owners. A button that is enabled
    // itself counts as disabled while the dialog around it is.
    for (HWND w = window; w; w = GetAncestor(w, GA_PARENT)) {
        if (w == GetDesktopWindow()) break;
        if (!IsWindowEnabled(w)) return false;
    }
    // A null handle skips the loop and becomes false here.
    return IsWindow(window) != FALSE;
}

RECT WindowDriver::screenRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

RECT WindowDriver::clientRect(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

DWORD WindowDriver::processOf(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

bool WindowDriver::click(HWND control)
{
    if (!IsWindow(control) || !isVisible(control) || !isEnabled(control)) return false;
    const LPARAM at = pointParam(centreOf(control));
    // Queued in the order a real mouse gives them; the first one that cannot be posted stops the
    // rest.
    return PostMessageW(control, WM_MOUSEMOVE, 0, at) && PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at) &&
           PostMessageW(control, WM_LBUTTONUP, 0, at);
}

// Unlike click(), this does not ask whether the button is visible or enabled.
bool WindowDriver::pressButton(HWND button)
{
    return IsWindow(button) && PostMessageW(button, BM_CLICK, 0, 0);
}

bool WindowDriver::moveMouse(HWND window, POINT point)
{
    return IsWindow(window) && PostMessageW(window, WM_MOUSEMOVE, 0, pointParam(point));
}

bool WindowDriver::moveMouse(HWND window) { return moveMouse(window, centreOf(window)); }

HWND WindowDriver::findMessageBox(DWORD processId)
{
    // Standard Windows dialogs share this class, so the first visible one of the process is taken,
    // whether or not MessageBox made it.
    for (HWND w : topLevelWindows(processId))
        if (className(w) == L"#32770") return w;
    return nullptr;
}

HWND WindowDriver::waitForMessageBox(DWORD processId, milliseconds timeout)
{
    HWND found = nullptr;
    waitFor([&] { return (found = findMessageBox(processId)) != nullptr; }, timeout);
    return found;
}

std::wstring WindowDriver::messageBoxText(HWND box)
{
    HWND label = GetDlgItem(box, 0xFFFF);
    return label ? text(label) : std::wstring();
}

std::wstring WindowDriver::messageBoxCaption(HWND box) { return text(box); }

std::vector<int> WindowDriver::messageBoxButtons(HWND box)
{
    // Left edge first, so that sorting the pairs orders the buttons by place: {210, IDCANCEL} and
    // {120, IDOK} come out as IDOK, IDCANCEL.
    std::vector<std::pair<LONG, int>> buttons;
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (className(w) != L"Button" || !IsWindowVisible(w)) continue;
        buttons.emplace_back(screenRect(w).left, GetDlgCtrlID(w));
    }
    std::sort(buttons.begin(), buttons.end());
    std::vector<int> ids;
    for (auto& b : buttons) ids.push_back(b.second);
    return ids;
}

bool WindowDriver::answerMessageBox(HWND box, int answer)
{
    HWND button = GetDlgItem(box, answer);
    // IDCANCEL goes on without a button; the message then carries a null control handle.
    if (!button && answer != IDCANCEL) return false;
    // Posted, not sent: the box's owner may go on to open the next one.
    return PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(button)) != FALSE;
}

}  // namespace testing_support
