// HARNESS_TARGET.EXE [caption]: a small program for the harness tests to
// drive from their own process. One window with the given caption (default
// "Harness target"), a label with the working folder and a button "Ask";
// the button asks "Carry on?" in a Yes/No message box, and the program ends
// with the answer as its exit code. Controls carry their component name the
// way the class library's do.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

constexpr int kAskId = 101;
HWND folderLabel = nullptr;

void name(HWND control, const wchar_t* componentName)
{
    SetPropW(control, L"ComponentName", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GlobalAddAtomW(componentName))));
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        wchar_t folder[MAX_PATH] = L"";
        GetCurrentDirectoryW(MAX_PATH, folder);
        folderLabel = CreateWindowW(L"STATIC", folder, WS_CHILD | WS_VISIBLE, 10, 10, 380, 20, window, nullptr,
                                    nullptr, nullptr);
        name(folderLabel, L"FolderLabel");
        HWND ask = CreateWindowW(L"BUTTON", L"Ask", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 40, 80, 26, window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAskId)), nullptr, nullptr);
        name(ask, L"AskButton");
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kAskId && HIWORD(wParam) == BN_CLICKED) {
            int answer = MessageBoxW(window, L"Carry on?", L"Harness question", MB_YESNO | MB_ICONQUESTION);
            PostQuitMessage(answer);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring caption = (argv && argc > 1) ? argv[1] : L"Harness target";

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"HarnessTarget";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"HarnessTarget", caption.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 420, 120, nullptr,
                                nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
