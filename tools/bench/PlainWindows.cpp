/*
 * Creates and draws the benchmark windows: six window classes, one for each Kind, share a
 * templated procedure and keep their appearance in a Look on the heap. The creating functions hand
 * that Look over as the creation parameter, WM_NCCREATE stores it in the window's user data,
 * painting reads it there and WM_NCDESTROY frees it. The classes must be registered before any of
 * these windows is made. The form without an owner is remembered in mainForm, through which the
 * application window passes on a request to close. Destroying that form posts the quit message
 * that ends the message loop.
 */
#include "tools/bench/PlainWindows.h"

#include <map>
#include <tuple>

namespace plain {

namespace {

// The running program's own module, which holds its bitmaps and icons and under which the classes
// are registered.
HINSTANCE instance() { return GetModuleHandleW(nullptr); }

// Gives null for messages that arrive before WM_NCCREATE has stored the pointer, and for system
// controls that were given no Look. Callers have to test for it.
Look* lookOf(HWND window) { return reinterpret_cast<Look*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

// The colour is a COLOR_ index, not an RGB value. The brush belongs to the system and must not be
// deleted. As usual with FillRect, the right and bottom edges are not painted.
void fill(HDC dc, int left, int top, int right, int bottom, int colour)
{
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, GetSysColorBrush(colour));
}

void paintBevel(HDC dc, const Look& look, const RECT& c)
{
    // First is the colour of the upper or left line, second that of the lower or right one.
    // Swapping the two turns a sunken edge into a raised one.
    int first = look.raised ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    int second = look.raised ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    switch (look.shape) {
    case Shape::Box:
        fill(dc, 0, 0, c.right, 1, first);
        fill(dc, 0, 0, 1, c.bottom, first);
        // The bottom and right edges come after the top and left ones and so take the corners they
        // share.
        fill(dc, 0, c.bottom - 1, c.right, c.bottom, second);
        fill(dc, c.right - 1, 0, c.right, c.bottom, second);
        break;
    case Shape::TopLine:
        fill(dc, 0, 0, c.right, 1, first);
        fill(dc, 0, 1, c.right, 2, second);
        break;
    case Shape::BottomLine:
        // Counted from the bottom: a control 14 high gets its lines in rows 12 and 13.
        fill(dc, 0, c.bottom - 2, c.right, c.bottom - 1, first);
        fill(dc, 0, c.bottom - 1, c.right, c.bottom, second);
        break;
    case Shape::LeftLine:
        fill(dc, 0, 0, 1, c.bottom, first);
        fill(dc, 1, 0, 2, c.bottom, second);
        break;
    case Shape::RightLine:
        fill(dc, c.right - 2, 0, c.right - 1, c.bottom, first);
        fill(dc, c.right - 1, 0, c.right, c.bottom, second);
        break;
    }
}

void drawText(HDC dc, const Look& look, const std::wstring& text, RECT r, UINT flags)
{
    // The previous font goes back at the end, so that the device context is returned as it came.
    HGDIOBJ old = SelectObject(dc, look.font);
    SetTextColor(dc, look.text);
    // Without this, the text would be drawn on boxes of the context's own background colour.
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
    SelectObject(dc, old);
}

std::wstring windowText(HWND window)
{
    // One character more than the length makes room for the terminating null that GetWindowTextW
    // writes. Quit needs a buffer of 5. The call returns 4, and the resize drops the terminator.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void paint(HWND window, Kind kind, const Look& look, HDC dc)
{
    RECT c{};
    GetClientRect(window, &c);
    std::wstring text = windowText(window);
    // Created for every kind, even those that don't fill with it, so the one deletion at the end
    // covers all cases. A return inside the switch would leak it.
    HBRUSH back = CreateSolidBrush(look.back);
    switch (kind) {
    case Kind::Form:
        // A form has nothing but its background, which WM_ERASEBKGND has filled.
        break;
    case Kind::Panel:
        // The panel's background is filled in WM_ERASEBKGND too, so just the edge and the caption
        // are left to draw.
        DrawEdge(dc, &c, BDR_RAISEDINNER, BF_RECT);
        drawText(dc, look, text, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        break;
    case Kind::Label:
        // Labels and memos fill their own background here, because WM_ERASEBKGND does it for forms
        // and panels alone.
        FillRect(dc, &c, back);
        drawText(dc, look, text, c, DT_LEFT | DT_TOP | DT_WORDBREAK);
        break;
    case Kind::Image:
        // Without a picture nothing is drawn. With one, it is copied at its own size from the top
        // left corner, never stretched, and the window cuts off what doesn't fit.
        if (look.picture) {
            BITMAP info{};
            GetObjectW(look.picture, sizeof info, &info);
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, look.picture);
            BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
            // A bitmap can be selected into one device context at a time. Taking it out again lets
            // the next control that shares the handle draw it.
            SelectObject(source, old);
            DeleteDC(source);
        }
        break;
    case Kind::Bevel:
        paintBevel(dc, look, c);
        break;
    case Kind::Memo: {
        FillRect(dc, &c, back);
        // One paragraph a line, each wrapped at the width.
        RECT r{c.left + 1, 0, c.right - 1, c.bottom};
        std::size_t start = 0;
        while (start <= text.size() && r.top < c.bottom) {
            std::size_t end = text.find(L"\r\n", start);
            // After the last break end is npos, and the rest of the text is taken.
            std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
            RECT measure = r;
            drawText(dc, look, line.empty() ? L" " : line, measure, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
            drawText(dc, look, line, r, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
            r.top += measure.bottom - measure.top;
            if (end == std::wstring::npos) break;
            start = end + 2;
        }
        break;
    }
    }
    DeleteObject(back);
}

void drawGlyphButton(const DRAWITEMSTRUCT& item)
{
    const Look* look = lookOf(item.hwndItem);
    RECT r = item.rcItem;
    // A pressed button gets the sunken frame.
    UINT state = DFCS_BUTTONPUSH | (item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0);
    DrawFrameControl(item.hDC, &r, DFC_BUTTON, state);
    // The frame is already drawn here, so a button without a glyph still shows as an empty button.
    if (!look || !look->picture) return;
    BITMAP info{};
    GetObjectW(look->picture, sizeof info, &info);
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(source, look->picture);
    // The bottom left pixel of the glyph sets the colour that is left out. It is read while the
    // bitmap is selected into the source context.
    COLORREF transparent = GetPixel(source, 0, info.bmHeight - 1);
    // Centres the glyph: one of 20 in a button of 41 starts at (41 - 20) / 2 = 10, rounded down.
    int x = (r.right - r.left - info.bmWidth) / 2, y = (r.bottom - r.top - info.bmHeight) / 2;
    GdiTransparentBlt(item.hDC, x, y, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth, info.bmHeight,
                      transparent);
    SelectObject(source, old);
    DeleteDC(source);
}

// Each kind gets its own instance of the procedure, so the kind is known at compile time and needs
// no storage in the window.
template <Kind kind>
LRESULT CALLBACK windowProc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    Look* look = lookOf(window);
    switch (msg) {
    case WM_NCCREATE:
        // The Look passed to CreateWindowExW arrives here and from now on belongs to the window.
        // The message still goes to DefWindowProcW, whose result lets the creation go on.
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
        break;
    case WM_NCDESTROY:
        // The last message a window receives, so nothing reads the Look after this.
        delete look;
        break;
    case WM_ERASEBKGND:
        // Other kinds are reported as erased without being filled: labels and memos fill
        // themselves when painting, while images and bevels leave what is behind them.
        if (look && (kind == Kind::Form || kind == Kind::Panel)) {
            RECT c{};
            GetClientRect(window, &c);
            HBRUSH back = CreateSolidBrush(look->back);
            FillRect(reinterpret_cast<HDC>(wp), &c, back);
            DeleteObject(back);
        }
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Called even without a Look, since BeginPaint clears the update region. Otherwise
        // WM_PAINT would keep coming.
        HDC dc = BeginPaint(window, &ps);
        if (look) paint(window, kind, *look, dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_DRAWITEM:
        // Windows sends this to the parent of an owner-drawn button, which is why the drawing is
        // done here and not in the button.
        drawGlyphButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
        return TRUE;
    case WM_CLOSE:
        // Controls swallow the message, so a child can't be closed by it on its own.
        if (kind == Kind::Form) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // A form with an owner can be destroyed without ending the program. The one without an
        // owner ends the message loop.
        if (kind == Kind::Form && !GetWindow(window, GW_OWNER)) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, msg, wp, lp);
}

const wchar_t* className(Kind kind)
{
    // The order must follow the enumerators of Kind, since the value is the index: Form is 0, Memo
    // is 5.
    static const wchar_t* const names[] = {L"PlainForm", L"PlainPanel", L"PlainLabel",
                                           L"PlainImage", L"PlainBevel", L"PlainMemo"};
    return names[static_cast<int>(kind)];
}

// Set by form for a window without an owner. A later one replaces an earlier one.
HWND mainForm = nullptr;

LRESULT CALLBACK applicationProc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CLOSE) {
        // Posted rather than sent, so the sender gets its answer before the form is destroyed. The
        // application window itself stays open, as the message doesn't reach DefWindowProcW.
        if (mainForm) PostMessageW(mainForm, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(window, msg, wp, lp);
}

}  // namespace

Look look(COLORREF text, COLORREF back, HFONT font)
{
    Look l;
    l.text = text;
    l.back = back;
    l.font = font;
    return l;
}

// Loads the bitmap anew at each call. To share one handle, keep the Look and pass it to several
// controls.
Look pictured(const wchar_t* name)
{
    Look l;
    l.picture = picture(name);
    return l;
}

Look bevel(Shape shape, bool raised)
{
    Look l;
    l.shape = shape;
    l.raised = raised;
    return l;
}

void limitLibrarySearch()
{
    using Limit = BOOL(WINAPI*)(DWORD);
    // Looked up at run time, so the program also starts where kernel32.dll lacks the function. The
    // search path then stays as it is.
    auto limit = reinterpret_cast<Limit>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (limit) limit(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void registerClasses()
{
    // Same order as Kind, because the loop pairs procs[k] with the class name of value k. A new
    // kind needs an entry here, one in className and a higher loop bound.
    const WNDPROC procs[] = {windowProc<Kind::Form>,  windowProc<Kind::Panel>, windowProc<Kind::Label>,
                             windowProc<Kind::Image>, windowProc<Kind::Bevel>, windowProc<Kind::Memo>};
    for (int k = 0; k < 6; ++k) {
        // The background brush stays null, which leaves erasing to windowProc.
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = procs[k];
        wc.hInstance = instance();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = className(static_cast<Kind>(k));
        RegisterClassExW(&wc);
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = applicationProc;
    wc.hInstance = instance();
    wc.lpszClassName = L"PlainApplication";
    RegisterClassExW(&wc);
}

HFONT font(const wchar_t* name, int height, bool bold)
{
    // Fonts are kept by name, height and weight until the process ends. Asking again for Arial 13
    // returns the same handle, while bold Arial 13 is a separate entry. Callers must not delete
    // what they get.
    static std::map<std::tuple<std::wstring, int, bool>, HFONT> fonts;
    auto key = std::make_tuple(std::wstring(name), height, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    // A negative height asks for the height of the characters, without the internal leading that a
    // positive one would include.
    HFONT f = CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name);
    fonts.emplace(key, f);
    return f;
}

HBITMAP picture(const wchar_t* name)
{
    // Zero for width and height keeps the size stored in the resource. A name that isn't found
    // gives null, which the drawing code takes as no picture.
    return static_cast<HBITMAP>(LoadImageW(instance(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HWND applicationWindow(const wchar_t* title)
{
    // Has no size and lacks WS_VISIBLE, so it exists without being seen.
    return CreateWindowExW(0, L"PlainApplication", title, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                           0, 0, 0, nullptr, nullptr, instance(), nullptr);
}

HWND form(const wchar_t* caption, DWORD style, int left, int top, int clientWidth, int clientHeight,
          const wchar_t* icon, COLORREF back, HWND owner)
{
    RECT r{0, 0, clientWidth, clientHeight};
    // Widens the rectangle by the frame and caption of the style. Left and top can turn negative,
    // so the outer size is right minus left and bottom minus top.
    AdjustWindowRectEx(&r, style, FALSE, 0);
    // Centring uses the outer size, and the top passed in is then replaced as well.
    if (left == -1) {
        left = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    }
    Look* look = new Look;
    look->back = back;
    // WS_CLIPCHILDREN keeps the form's background fill from painting over its children.
    HWND window = CreateWindowExW(0, className(Kind::Form), caption, style | WS_CLIPCHILDREN, left, top,
                                  r.right - r.left, r.bottom - r.top, owner, nullptr, instance(), look);
    if (!owner) mainForm = window;
    SendMessageW(window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadImageW(instance(), icon, IMAGE_ICON, 32, 32, 0)));
    SendMessageW(window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageW(instance(), icon, IMAGE_ICON, 16, 16, 0)));
    return window;
}

HWND control(HWND parent, Kind kind, int left, int top, int width, int height, const wchar_t* text,
             const Look& look, bool visible)
{
    DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0);
    DWORD exStyle = 0;
    if (kind == Kind::Panel) style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (kind == Kind::Image || kind == Kind::Bevel) exStyle = WS_EX_TRANSPARENT;  // what lies beneath shows
    else style |= WS_CLIPSIBLINGS;
    // The window gets its own copy on the heap, so callers may pass a temporary or use one Look
    // for several controls.
    return CreateWindowExW(exStyle, className(kind), text, style, left, top, width, height, parent, nullptr,
                           instance(), new Look(look));
}

HWND system(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle, int left, int top, int width,
            int height, const wchar_t* text, HFONT font, bool visible)
{
    HWND window = CreateWindowExW(exStyle, className, text,
                                  style | WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0), left, top,
                                  width, height, parent, nullptr, instance(), nullptr);
    // A null font selects the system font. FALSE leaves out the redraw.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return window;
}

HWND glyphButton(HWND parent, int left, int top, int size, HBITMAP glyph)
{
    HWND button = system(parent, L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, left, top, size, size, L"", nullptr);
    Look* look = new Look;
    look->picture = glyph;
    // The Look goes in after creation because a BUTTON doesn't take it from the creation
    // parameter. Until then the button would be drawn as a bare frame.
    SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(look));
    return button;
}

std::wstring profile(const wchar_t* file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback)
{
    wchar_t value[255] = {};
    // Both sizes include the terminating null: a value from a named file can have 254 characters,
    // one from WIN.INI nine. Longer values are cut. The returned count leaves the null out, so ENU
    // gives 3.
    DWORD n = file ? GetPrivateProfileStringW(section, key, fallback, value, 255, file)
                   : GetProfileStringW(section, key, fallback, value, 10);
    return std::wstring(value, n);
}

std::wstring programFolder()
{
    wchar_t path[MAX_PATH] = {};
    // The path is filled in while the arguments are evaluated, before the string is built from it.
    std::wstring folder(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    // Adding one keeps the separator: C:\TOOLS\PLAINFK.EXE gives C:\TOOLS\. With no separator npos
    // + 1 wraps to 0 and the result is empty.
    return folder.substr(0, folder.find_last_of(L"\\:") + 1);
}

void processMessages()
{
    MSG msg;
    // Returns as soon as the queue is empty, where GetMessageW would wait.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int run()
{
    MSG msg;
    // GetMessageW gives 0 for the quit message and -1 for an error. Testing for more than 0 ends
    // the loop in both cases.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace plain
