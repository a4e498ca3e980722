/*
 * Runs the life of a top-level window: the layout is read into fields, a window is built from them
 * when one is needed, and showing, modal running, closing and freeing act on both. Because hwnd_
 * may be null for long stretches, sizes and states are also kept in members. Showing goes through
 * setVisible(), which ShowModal() wraps with a message loop that ends once modalResult_ leaves
 * mrNone. Close() sets that result, ends the program or hides the form, depending on its role.
 * Keyboard navigation works from tabOrder(), which is rebuilt from the current children whenever
 * it is needed.
 */
#include "classlib/framework/Form.h"

#include "classlib/framework/Application.h"

#include <algorithm>
#include <cwctype>

namespace cl {

// TControl starts out visible; a form starts hidden so that the first setVisible(true) counts as a
// change and does not return early.
TForm::TForm() : TControl(nullptr) { visible_ = false; }

TForm::~TForm()
{
    destroyComponents();
    destroyHandle();
    // Loaded without LR_SHARED, so the form owns both icons; they go after the window that shows
    // them.
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

// The binder must be filled before buildForm() uses it. OnCreate can itself come from the layout,
// so the handler runs last, with the components in place.
void TForm::create()
{
    TLayoutBinder binder;
    bindLayout(binder);
    buildForm(*this, parseLayout(layoutResource(className()), className()), binder);
    guarded([this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::destroy()
{
    if (destroyed_) return;
    // Set before anything else, so that a handler calling destroy() again returns at once and
    // HandleNeeded() makes no new window from here on.
    destroyed_ = true;
    Hide();
    guarded([this] {
        if (OnDestroy) OnDestroy(this);
    });
    // The window takes its children along in one go; freed one by one first,
    // each would cost a message round and a repaint of what lay beneath.
    destroyHandle();
    destroyComponents();
}

bool TForm::makesWindowAtCreation() const
{
    // The main form's create handler places and orders its window.
    TForm* main = Application().MainForm();
    return !main || main == this;
}

void TForm::HandleNeeded()
{
    if (!hwnd_ && !destroyed_) createHandle();
}

TControl::WindowSpec TForm::windowSpec() const { return {nullptr, windowStyle(), windowExStyle()}; }

// makeWindow() and the AdjustWindowRectEx calls take their style from here, so client size
// calculations match the frame the window gets. The minimize and maximize flags count only for
// bsSingle, and bsNone ignores all three icon flags.
DWORD TForm::windowStyle() const
{
    DWORD style = WS_CLIPCHILDREN;
    switch (borderStyle_) {
    case bsNone:
        style |= WS_POPUP;
        break;
    case bsSingle:
        style |= WS_OVERLAPPED | WS_CAPTION | WS_BORDER;
        if (systemMenu_) style |= WS_SYSMENU;
        if (minimizeBox_) style |= WS_MINIMIZEBOX;
        if (maximizeBox_) style |= WS_MAXIMIZEBOX;
        break;
    case bsDialog:
        style |= WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        if (systemMenu_) style |= WS_SYSMENU;
        break;
    }
    return style;
}

DWORD TForm::windowExStyle() const { return borderStyle_ == bsDialog ? WS_EX_DLGMODALFRAME : 0; }

HWND TForm::makeWindow(int left, int top, int width, int height)
{
    std::wstring windowClass = toWide(className(), CodePage::Western);
    registerControlClass(windowClass.c_str(), nullptr, CS_DBLCLKS);
    HWND owner = Application().MainForm() == this ? nullptr : Application().Handle();
    CreateWindowExW(windowExStyle(), windowClass.c_str(), Caption().toWide().c_str(), windowStyle(),
                    left, top, width, height, owner, nullptr, GetModuleHandleW(nullptr), this);
    // hwnd_ has to be set while CreateWindowExW runs, by way of the form passed as its last
    // argument; the call's return value is not used.
    if (!hwnd_) throw Exception(L"ウィンドウを作成できません");
    RECT r{};
    GetWindowRect(hwnd_, &r);
    TControl::setBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    applyIcon();
    setNameProperty();
    return hwnd_;
}

void TForm::createHandle()
{
    int width = Width();
    int height = Height();
    // A design client size overrides Width() and Height(). For 400 by 300, a frame that adjusts
    // the rectangle to -3, -26, 403, 303 gives an outer size of 406 by 329.
    if (designClientWidth_ > 0 || designClientHeight_ > 0) {
        RECT r{0, 0, designClientWidth_, designClientHeight_};
        AdjustWindowRectEx(&r, windowStyle(), FALSE, windowExStyle());
        width = r.right - r.left;
        height = r.bottom - r.top;
    }
    makeWindow(Left(), Top(), width, height);
    createChildHandles();
}

void TForm::applyIcon()
{
    if (iconName_.empty() || !hwnd_) return;
    std::wstring name = iconName_.toWide();
    HINSTANCE module = GetModuleHandleW(nullptr);
    // Each icon is loaded once and reused when setBorderStyle() makes another window, which needs
    // WM_SETICON sent again.
    if (!bigIcon_)
        bigIcon_ = static_cast<HICON>(LoadImageW(module, name.c_str(), IMAGE_ICON, 32, 32, 0));
    if (!smallIcon_)
        smallIcon_ = static_cast<HICON>(LoadImageW(module, name.c_str(), IMAGE_ICON, 16, 16, 0));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

int TForm::ClientWidth() const
{
    if (!hwnd_) return designClientWidth_;
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r.right;
}

int TForm::ClientHeight() const
{
    if (!hwnd_) return designClientHeight_;
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r.bottom;
}

void TForm::setClientSize(int width, int height)
{
    // createHandle() works out the outer size from the design size, so without this a size set
    // before the window exists would be lost.
    if (!hwnd_) {
        designClientWidth_ = width;
        designClientHeight_ = height;
    }
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, windowStyle(), FALSE, windowExStyle());
    setBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void TForm::setBounds(int left, int top, int width, int height)
{
    TControl::setBounds(left, top, width, height);
}

void TForm::setCaption(const ShortString& caption)
{
    TControl::setCaption(caption);
}

void TForm::setWindowState(TWindowState state)
{
    windowState_ = state;
    if (hwnd_ && IsWindowVisible(hwnd_))
        ShowWindow(hwnd_, state == wsMinimized ? SW_MINIMIZE : SW_RESTORE);
}

void TForm::setTopmost(bool topmost)
{
    HandleNeeded();
    if (hwnd_)
        SetWindowPos(hwnd_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Runs at every show, after OnShow, so a form resized by its handler is centred at its final size.
// An 800 pixel wide form on a 1920 pixel screen gets x = 560.
void TForm::placeOnScreen()
{
    if (position_ != poScreenCenter) return;
    int x = (GetSystemMetrics(SM_CXSCREEN) - Width()) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2;
    TControl::setBounds(x, y, Width(), Height());
}

void TForm::setVisible(bool visible)
{
    if (visible_ == visible) return;
    if (!visible) {
        visible_ = false;
        if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
        return;
    }
    HandleNeeded();  // the show handler works with the window
    // Set before the handler runs: a nested Show() then returns early, and a Hide() inside the
    // handler is noticed by the test below.
    visible_ = true;
    guarded([this] {
        if (OnShow) OnShow(this);
    });
    // The show handler may have hidden or closed the form.
    if (!visible_ || !hwnd_) return;
    // A modal form closed in its own show handler is not put on screen; visible_ stays true until
    // ShowModal() hides it.
    if (modal_ && modalResult_ != mrNone) return;
    if (!modal_ && Application().MainForm() == this && Application().Terminated()) return;
    placeOnScreen();
    ShowWindow(hwnd_, windowState_ == wsMinimized ? SW_SHOWMINNOACTIVE : SW_SHOW);
    UpdateWindow(hwnd_);
}

int TForm::ShowModal()
{
    if (visible_ || modal_) throw Exception(L"表示中のウィンドウはモーダルにできません");
    HandleNeeded();
    modal_ = true;
    modalResult_ = mrNone;
    HWND previous = GetActiveWindow();
    WindowDisabler disabler(hwnd_);
    setVisible(true);
    Application().runModalLoop([this] { return modalResult_ != mrNone; });
    int result = modalResult_ != mrNone ? modalResult_ : mrCancel;
    // Other windows are enabled again before this one is hidden; otherwise Windows would find none
    // of them fit to activate and could hand the focus to another program.
    disabler.restore();
    setVisible(false);
    modal_ = false;
    if (previous && IsWindow(previous) && IsWindowVisible(previous)) SetActiveWindow(previous);
    return result;
}

void TForm::Close()
{
    if (modal_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        // An empty message wakes a loop waiting for input, so that the modal condition is tested
        // again without the user doing anything.
        if (hwnd_) PostMessageW(hwnd_, WM_NULL, 0, 0);
    } else if (Application().MainForm() == this) {
        Application().Terminate();
    } else {
        setVisible(false);
    }
}

// Only the form's own window is replaced: makeWindow() is used instead of createHandle(), so the
// children keep their windows and contents.
void TForm::setBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    if (!hwnd_) return;
    RECT r{};
    GetWindowRect(hwnd_, &r);
    bool shown = IsWindowVisible(hwnd_) != FALSE;
    HWND old = hwnd_;
    SetWindowLongPtrW(old, GWLP_USERDATA, 0);  // the old window no longer speaks for the form
    hwnd_ = nullptr;
    makeWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // The children must move before the old window is destroyed, since DestroyWindow takes its
    // remaining child windows with it.
    for (TControl* child : controls())
        if (child->hwnd_) SetParent(child->hwnd_, hwnd_);
    for (TControl* child : controls()) child->placeInZOrder();
    DestroyWindow(old);
    realignChildren();
    if (shown) ShowWindow(hwnd_, SW_SHOW);
}

// Walks depth first: a control with a tab stop comes before its own children, and a hidden or
// disabled parent leaves out its whole subtree.
std::vector<TControl*> TForm::tabOrder() const
{
    std::vector<TControl*> out;
    std::function<void(const TControl*)> walk = [&](const TControl* parent) {
        std::vector<TControl*> children;
        for (TControl* child : parent->controls())
            if (!child->isGraphic() && child->Visible() && child->Enabled()) children.push_back(child);
        std::stable_sort(children.begin(), children.end(), [](TControl* a, TControl* b) {
            // A negative order sorts last, as 1073741824: orders 2, -1, 0 come out as 0, 2, -1.
            // The stable sort keeps equal ones in child order.
            auto key = [](TControl* c) { return c->TabOrder() < 0 ? 1 << 30 : c->TabOrder(); };
            return key(a) < key(b);
        });
        for (TControl* child : children) {
            if (child->TabStop()) out.push_back(child);
            walk(child);
        }
    };
    walk(this);
    return out;
}

void TForm::focusFirst()
{
    std::vector<TControl*> order = tabOrder();
    if (!order.empty() && order.front()->Handle()) SetFocus(order.front()->Handle());
}

bool TForm::handleKey(const MSG& msg)
{
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
        std::vector<TControl*> order = tabOrder();
        if (order.empty()) return true;
        HWND focus = GetFocus();
        auto current = std::find_if(order.begin(), order.end(), [focus](TControl* c) {
            return c->Handle() == focus || IsChild(c->Handle(), focus);
        });
        bool back = GetKeyState(VK_SHIFT) < 0;
        std::size_t index = 0;
        if (current != order.end()) {
            std::size_t at = static_cast<std::size_t>(current - order.begin());
            // Adding the size before subtracting keeps the unsigned index from wrapping: with
            // three controls, back from 0 gives (0 + 3 - 1) % 3 = 2, and forward from 2 gives 0.
            index = back ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
        } else if (back) {
            index = order.size() - 1;
        }
        SetFocus(order[index]->Handle());
        return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        HWND focus = GetFocus();
        for (TControl* c : tabOrder()) {
            if (c->Handle() == focus && c->isButton()) {
                c->Click();
                return true;
            }
        }
        return false;
    }
    if (msg.message == WM_SYSCHAR) {
        // Both letters are upper-cased, so Alt+S and Alt+Shift+S both match a caption such as
        // "&Save". When two buttons share a key, the first in tab order wins.
        wchar_t key = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(msg.wParam)));
        for (TControl* c : tabOrder()) {
            if (!c->isButton()) continue;
            std::wstring text = c->Caption().toWide();
            std::size_t amp = text.find(L'&');
            if (amp != std::wstring::npos && amp + 1 < text.size() &&
                std::towupper(static_cast<wint_t>(text[amp + 1])) == static_cast<wint_t>(key)) {
                c->Click();
                return true;
            }
        }
    }
    return false;
}

bool TForm::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    switch (msg) {
    // Answered here because the default handling would destroy the window, while Close() decides
    // whether to hide, end the modal run or terminate.
    case WM_CLOSE:
        Close();
        result = 0;
        return true;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hwnd_, &client);
        FillRect(reinterpret_cast<HDC>(wp), &client, brushFor(effectiveColor()));
        result = 1;
        return true;
    }
    case WM_ACTIVATE:
        // Remembers the focused child on deactivation and restores it on return; if that window is
        // gone, the first tab stop gets the focus. Default handling is skipped, as it would focus
        // the form itself.
        if (LOWORD(wp) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
        } else if (!HIWORD(wp)) {  // not minimized
            if (lastFocus_ && IsWindow(lastFocus_) && IsChild(hwnd_, lastFocus_)) SetFocus(lastFocus_);
            else focusFirst();
        }
        result = 0;
        return true;
    default:
        return TControl::handleMessage(msg, wp, lp, result);
    }
}

bool TForm::setLayoutProperty(const std::string& name, const LayoutValue& value,
                              LayoutContext& context)
{
    if (name == "BorderStyle") {
        const std::string& style = value.asIdentifier();
        if (style == "bsNone") borderStyle_ = bsNone;
        else if (style == "bsSingle") borderStyle_ = bsSingle;
        else if (style == "bsDialog") borderStyle_ = bsDialog;
        else value.fail("unknown border style " + style);
    } else if (name == "BorderIcons") {
        // The set replaces the defaults, so an empty one switches off all three icons.
        systemMenu_ = minimizeBox_ = maximizeBox_ = false;
        for (const std::string& icon : value.asSet()) {
            if (icon == "biSystemMenu") systemMenu_ = true;
            else if (icon == "biMinimize") minimizeBox_ = true;
            else if (icon == "biMaximize") maximizeBox_ = true;
            else value.fail("unknown border icon " + icon);
        }
    } else if (name == "Position") {
        const std::string& position = value.asIdentifier();
        if (position == "poDesigned") position_ = poDesigned;
        else if (position == "poDefault") position_ = poDefault;
        else if (position == "poScreenCenter") position_ = poScreenCenter;
        else value.fail("unknown position " + position);
    } else if (name == "WindowState") {
        const std::string& state = value.asIdentifier();
        if (state == "wsNormal") windowState_ = wsNormal;
        else if (state == "wsMinimized") windowState_ = wsMinimized;
        else value.fail("unknown window state " + state);
    } else if (name == "ClientWidth") {
        designClientWidth_ = value.asInteger();
    } else if (name == "ClientHeight") {
        designClientHeight_ = value.asInteger();
    } else if (name == "Icon") {
        iconName_ = ShortString(value.asIdentifier());
    } else if (name == "Scaled") {
        // Layouts are in pixels and never scaled; only False is meaningful.
        if (value.asBoolean()) value.fail("forms are not scaled");
    } else if (name == "OnCreate") {
        OnCreate = context.notifyHandler(value);
    } else if (name == "OnShow") {
        OnShow = context.notifyHandler(value);
    } else if (name == "OnDestroy") {
        OnDestroy = context.notifyHandler(value);
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
