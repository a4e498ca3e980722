// PLAINSET.EXE: SETUP's window in plain Win32, for the start-up benchmark:
// the application window, the minimized starter window with its label and
// Exit button, and the start of the menu beside it.
#include "tools/bench/PlainWindows.h"

using namespace plain;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    limitLibrarySearch();
    registerClasses();
    applicationWindow(L"KAVRO Installer");
    HWND window = form(L"KAVRO Installer", WS_OVERLAPPED | WS_CAPTION | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX |
                       WS_MAXIMIZEBOX, -1, 0, 300, 53, L"INSTALLER", GetSysColor(COLOR_BTNFACE));
    HFONT system13 = font(L"System", 13);
    Look text = look(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE), system13);
    HWND panel = control(window, Kind::Panel, 0, 0, 300, 53, L"", text);
    control(panel, Kind::Label, 9, 6, 186, 20, L"KAVRO  Integrate  Installer", text);
    plain::system(panel, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 208, 11, 81, 30, L"&Exit", system13);

    std::wstring command = L"\"" + programFolder() + L"kvsetup.exe\" /SET";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    ShowWindow(window, SW_SHOWMINNOACTIVE);
    UpdateWindow(window);
    return run();
}
