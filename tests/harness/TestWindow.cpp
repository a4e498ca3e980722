/*
 * Puts up a topmost window painted in two colours, left and right, and counts the button clicks
 * and mouse moves that reach it. The constructor passes its own address with the creation call;
 * windowProc stores it in the window's user data at WM_NCCREATE and finds the object there for
 * later messages. The object must therefore stay where it is while the window lives. When the
 * window goes, windowProc clears window_, so the destructor doesn't destroy it twice.
 */
#include "tests/harness/TestWindow.h"

namespace {

const wchar_t kClassName[] = L"HarnessTestWindow";

// A window property holds a number, not text, so the name goes into the global atom table and the
// property carries its atom.
void giveComponentName(HWND control, const std::wstring& name)
{
    if (name.empty()) return;
    SetPropW(control, L"ComponentName",
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GlobalAddAtomW(name.c_str()))));
}

}  // namespace

TestWindow::TestWindow(int clientWidth, int clientHeight, COLORREF left, COLORREF right) : left_(left), right_(right)
{
    // Runs once in the process: registering the same class name again would fail.
    static const ATOM registered = [] {
        WNDCLASSW c{};
        c.lpfnWndProc = windowProc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursor(nullptr, IDC_ARROW);
        c.lpszClassName = kClassName;
        return RegisterClassW(&c);
    }();
    (void)registered;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOPMOST);
    window_ = CreateWindowExW(WS_EX_TOPMOST, kClassName, L"Harness test window", style, 30, 30,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

TestWindow::~TestWindow()
{
    if (window_) DestroyWindow(window_);
}

// WM_COMMAND brings back only the low 16 bits of the id, so 70000 would be counted as 4464.
HWND TestWindow::addButton(const std::wstring& text, const std::wstring& componentName, int id, RECT where)
{
    HWND b = CreateWindowW(L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, where.left, where.top,
                           where.right - where.left, where.bottom - where.top, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    giveComponentName(b, componentName);
    return b;
}

HWND TestWindow::addLabel(const std::wstring& text, const std::wstring& componentName, RECT where)
{
    HWND l = CreateWindowW(L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE, where.left, where.top,
                           where.right - where.left, where.bottom - where.top, window_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    giveComponentName(l, componentName);
    return l;
}

int TestWindow::clicks(int id) const
{
    auto it = clicks_.find(id);
    return it == clicks_.end() ? 0 : it->second;
}

LRESULT CALLBACK TestWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE find no object yet and get the default handling.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) ++self->clicks_[LOWORD(wParam)];
        return 0;
    case WM_MOUSEMOVE:
        ++self->mouseMoves_;
        // Read as signed: with the mouse captured, a point left of the window can have x = 0xFFFB,
        // which is -5 and not 65531.
        self->lastMouseMove_ = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        return 0;
    case WM_ERASEBKGND:
        // WM_PAINT covers the whole client area, so there is nothing to erase.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT client;
        GetClientRect(window, &client);
        RECT half = client;
        half.right = client.right / 2;
        HBRUSH brush = CreateSolidBrush(self->left_);
        FillRect(dc, &half, brush);
        DeleteObject(brush);
        // The right half starts where the left ended, so an odd width leaves no gap: 241 splits
        // into 120 and 121.
        half.left = half.right;
        half.right = client.right;
        brush = CreateSolidBrush(self->right_);
        FillRect(dc, &half, brush);
        DeleteObject(brush);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_NCDESTROY:
        self->window_ = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
