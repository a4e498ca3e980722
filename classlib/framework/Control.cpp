/*
 * Connects control objects to their windows and carries position, font and colour between parents
 * and children. A control holds its state in fields whether or not it has a window; createHandle
 * applies that state when the parent's window exists. Messages enter through windowProc, go to the
 * virtual handleMessage, and fall back to the class's base procedure if unhandled. The order of
 * children_ matters: it decides stacking and the order in which graphic controls are painted over
 * one another. That list doesn't own its controls; freeing them is the component owner's task.
 */
#include "classlib/framework/Control.h"

#include "classlib/framework/Layout.h"

#include <algorithm>
#include <map>

namespace cl {

namespace {

std::map<std::wstring, WNDPROC>& baseProcs()
{
    static std::map<std::wstring, WNDPROC> procs;
    return procs;
}

// Serves windows with no control attached, as with messages that arrive before WM_NCCREATE or
// after WM_NCDESTROY.
WNDPROC baseProcOf(HWND hwnd)
{
    wchar_t name[128] = {};
    GetClassNameW(hwnd, name, 128);
    auto it = baseProcs().find(name);
    return it != baseProcs().end() ? it->second : DefWindowProcW;
}

TControl* controlOf(HWND hwnd)
{
    return hwnd ? reinterpret_cast<TControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

int nextControlId = 100;

}  // namespace

// Registers a class once per name and returns the procedure that unhandled messages go to; later
// calls return the stored one. With a base class, its whole description is copied and only the
// name, instance, procedure and added style bits change, so the system control's behaviour stays
// reachable through the returned procedure. The background applies only when there is no base
// class.
WNDPROC registerControlClass(const wchar_t* name, const wchar_t* baseClass, UINT classStyle,
                             HBRUSH background)
{
    auto it = baseProcs().find(name);
    if (it != baseProcs().end()) return it->second;

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    WNDPROC base = DefWindowProcW;
    if (baseClass) {
        GetClassInfoExW(nullptr, baseClass, &wc);
        base = wc.lpfnWndProc;
        wc.cbSize = sizeof wc;
    } else {
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = background;
    }
    wc.style |= classStyle;
    wc.lpfnWndProc = TControl::windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
    baseProcs().emplace(name, base);
    return base;
}

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    Font.onChange = [this] {
        // A font change made on the control itself ends its following of the parent's font; one
        // passed down by parentFontChanged does not.
        if (!propagatingFont_) parentFont_ = false;
        fontChanged();
    };
}

TControl::~TControl()
{
    // Children are only unlinked here. The atom is released last because the window's name
    // property refers to it until the window is gone.
    for (TControl* child : children_) child->parent_ = nullptr;
    if (parent_) parent_->detachChild(this);
    destroyHandle();
    if (nameAtom_) GlobalDeleteAtom(nameAtom_);
}

void TControl::setBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (hwnd_) MoveWindow(hwnd_, left, top, width, height, TRUE);
    if (hwnd_) realignChildren();
}

void TControl::setVisible(bool visible)
{
    if (visible_ == visible) return;
    visible_ = visible;
    if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void TControl::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (hwnd_) EnableWindow(hwnd_, enabled);
}

void TControl::setCaption(const ShortString& caption)
{
    caption_ = caption;
    if (hwnd_) {
        SetWindowTextW(hwnd_, caption_.toWide().c_str());
        invalidate();
    }
}

void TControl::setColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    colorChanged();
}

TColor TControl::effectiveColor() const
{
    // Walks up until a control with its own colour, or one without a parent, is reached.
    if (parentColor_ && parent_) return parent_->effectiveColor();
    return color_;
}

void TControl::colorChanged()
{
    invalidate();
    // The walk stops at a child with its own colour, since nothing beneath it can take the changed
    // colour from here.
    for (TControl* child : children_)
        if (child->parentColor_) child->colorChanged();
}

void TControl::setAlign(TAlign align)
{
    align_ = align;
    if (parent_) parent_->realignChildren();
}

void TControl::realignChildren()
{
    if (!hwnd_) return;
    RECT client{};
    GetClientRect(hwnd_, &client);
    // A client area of 300 by 200 gives such a child the bounds 0, 0, 300, 200. Through setBounds
    // this continues into the child's own children.
    for (TControl* child : children_)
        if (child->align_ == alClient)
            child->setBounds(0, 0, client.right - client.left, client.bottom - client.top);
}

// Moving to another parent destroys the old window and makes a new one from the fields. A null
// parent leaves the control detached, without a window.
void TControl::setParent(TControl* parent)
{
    if (parent_ == parent) return;
    if (parent_) {
        parent_->detachChild(this);
        destroyHandle();
    }
    parent_ = parent;
    if (!parent_) return;
    parent_->attachChild(this);
    // The inherited font and the aligned size are settled before the window is made, so it starts
    // out with both. The second alignment then acts on the live window.
    if (parentFont_) parentFontChanged(parent_->Font);
    if (align_ == alClient) parent_->realignChildren();
    if (parent_->hwnd_) createHandle();
    if (align_ == alClient) parent_->realignChildren();
}

void TControl::attachChild(TControl* child) { children_.push_back(child); }

void TControl::detachChild(TControl* child)
{
    // Keeps the remaining children in order; a child not in the list changes nothing.
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void TControl::parentFontChanged(const TFont& font)
{
    // The flag covers the font's change callback, which would otherwise take this for the
    // control's own font and clear parentFont_.
    propagatingFont_ = true;
    Font.Assign(font);
    propagatingFont_ = false;
}

void TControl::fontChanged()
{
    if (hwnd_) {
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), TRUE);
        invalidate();
    }
    // Each following child gets the font through its own callback, which lands here again, so the
    // change travels down the tree.
    for (TControl* child : children_)
        if (child->parentFont_) child->parentFontChanged(Font);
}

void TControl::createHandle()
{
    WindowSpec kind = windowSpec();
    DWORD style = kind.style | WS_CHILD;
    if (!(kind.exStyle & WS_EX_TRANSPARENT)) style |= WS_CLIPSIBLINGS;
    if (visible_) style |= WS_VISIBLE;
    if (!enabled_) style |= WS_DISABLED;
    if (tabStop_) style |= WS_TABSTOP;
    int id = nextControlId++;
    // The return value isn't needed: passing this as the creation parameter lets windowProc store
    // hwnd_ during WM_NCCREATE, before the call returns.
    CreateWindowExW(kind.exStyle, kind.className, caption_.toWide().c_str(), style, left_, top_,
                    width_, height_, parent_ ? parent_->hwnd_ : nullptr,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                    this);
    if (!hwnd_) return;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), FALSE);
    setNameProperty();
    placeInZOrder();
    handleCreated();
    // Comes last because the children's windows need this one as their parent.
    createChildHandles();
}

void TControl::createChildHandles()
{
    for (TControl* child : children_)
        if (!child->hwnd_) child->createHandle();
    realignChildren();
}

HWND TControl::Handle() const
{
    if (!hwnd_) const_cast<TControl*>(this)->HandleNeeded();
    return hwnd_;
}

// A control without a parent gets no window here. The final test covers a parent that already had
// its window and therefore created nothing in this call.
void TControl::HandleNeeded()
{
    if (hwnd_ || !parent_) return;
    parent_->HandleNeeded();  // which makes its children's windows too
    if (!hwnd_ && parent_->hwnd_) createHandle();
}

void TControl::destroyHandle()
{
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

void TControl::setNameProperty()
{
    // Test drivers and tools in other processes find a control by its name.
    if (Name().empty()) return;
    // The atom is made once and reused when the window is recreated.
    if (!nameAtom_) nameAtom_ = GlobalAddAtomW(toWide(Name(), CodePage::Western).c_str());
    SetPropW(hwnd_, L"ComponentName", reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(nameAtom_)));
}

// Keeps graphic controls below windowed ones. The first windowed sibling in the list is the lowest
// when windows are made in list order, so going just below it puts a graphic control under them
// all but above earlier graphics. For graphic A, windowed B and C, then graphic D, the stack from
// the top is C, B, D, A.
void TControl::placeInZOrder()
{
    if (!parent_ || !hwnd_) return;
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (!isGraphic()) {
        SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, flags);
        return;
    }
    for (TControl* sibling : parent_->children_) {
        if (sibling != this && sibling->hwnd_ && !sibling->isGraphic()) {
            SetWindowPos(hwnd_, sibling->hwnd_, 0, 0, 0, 0, flags);  // just below it
            return;
        }
    }
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, flags);
}

void TControl::invalidate()
{
    if (!hwnd_) return;
    if ((windowSpec().exStyle & WS_EX_TRANSPARENT) && parent_ && parent_->hwnd_) {
        // A transparent window shows what lies beneath, so the parent's area, in the parent's
        // coordinates, must be erased and redrawn with all children; repainting this window alone
        // would draw over its old pixels.
        RECT r{left_, top_, left_ + width_, top_ + height_};
        RedrawWindow(parent_->hwnd_, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

// The rectangle is also an output: with DT_CALCRECT it returns the measured size. The previous
// font is put back so that the device context doesn't keep hold of this one.
void TControl::drawText(HDC dc, const std::wstring& text, RECT& rect, UINT flags) const
{
    HGDIOBJ old = SelectObject(dc, Font.Handle());
    SetTextColor(dc, colorToRGB(Font.Color()));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags);
    SelectObject(dc, old);
}

void TControl::excludeWindowedSiblings(HDC dc) const
{
    // A transparent window is not clipped by its siblings (so that what lies
    // beneath shows through), so it would paint over the windowed controls
    // that lie above it.
    if (!parent_) return;
    for (const TControl* sibling : parent_->children_) {
        if (sibling->isGraphic() || !sibling->hwnd_ || !IsWindowVisible(sibling->hwnd_)) continue;
        RECT r{};
        GetWindowRect(sibling->hwnd_, &r);
        // Converts screen coordinates to this window's own; a RECT is mapped as two points.
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
}

// Needs a parent with a window, which the WM_PAINT branch checks before calling.
void TControl::paintGraphicsInPlace(HDC dc) const
{
    // Each graphic control is a window of its own, and a transparent one
    // neither clips its siblings nor is clipped by them: whichever of the
    // overlapping windows paints last, the pixels come out the same, each
    // control above those before it in the layout.
    const RECT mine{left_, top_, left_ + width_, top_ + height_};
    const int whole = SaveDC(dc);
    // Shifts the origin so that the parent's point at left_, top_ falls on this window's 0, 0,
    // letting the parent paint in its own coordinates.
    SetViewportOrgEx(dc, -left_, -top_, nullptr);
    SendMessageW(parent_->hwnd_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (parent_->paintsItself()) {
        RECT parentClient{};
        GetClientRect(parent_->hwnd_, &parentClient);
        parent_->paint(dc, parentClient);
    }
    // This control is not skipped: it paints itself when its turn comes, between the siblings
    // before and after it.
    for (TControl* sibling : parent_->children_) {
        if (!sibling->isGraphic() || !sibling->hwnd_ || !IsWindowVisible(sibling->hwnd_)) continue;
        const RECT theirs{sibling->left_, sibling->top_, sibling->left_ + sibling->width_,
                          sibling->top_ + sibling->height_};
        RECT overlap{};
        if (!IntersectRect(&overlap, &mine, &theirs)) continue;
        const int one = SaveDC(dc);
        // The origin is set anew, not added to the earlier shift: with this control at 40, 30 and
        // a sibling at 50, 35 it becomes 10, 5. Saving and restoring around each sibling keeps its
        // clipping from affecting the next.
        SetViewportOrgEx(dc, sibling->left_ - left_, sibling->top_ - top_, nullptr);
        IntersectClipRect(dc, 0, 0, sibling->width_, sibling->height_);
        const RECT client{0, 0, sibling->width_, sibling->height_};
        sibling->paint(dc, client);
        RestoreDC(dc, one);
    }
    RestoreDC(dc, whole);
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

// Runs on the child when its parent receives a colour request; the returned brush fills the
// child's background.
HBRUSH TControl::handleControlColor(HDC dc)
{
    SetTextColor(dc, colorToRGB(Font.Color()));
    SetBkColor(dc, colorToRGB(effectiveColor()));
    return brushFor(effectiveColor());
}

bool TControl::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    switch (msg) {
    // Windows sends a control's notifications to its parent, so these branches pass them back to
    // the child named in the message. A command from a menu has no window in lp, finds no child
    // and stays unhandled.
    case WM_COMMAND:
        if (TControl* child = controlOf(reinterpret_cast<HWND>(lp))) {
            child->handleCommand(HIWORD(wp));
            result = 0;
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (TControl* child = controlOf(item->hwndItem)) {
            if (child->handleDrawItem(item)) {
                result = TRUE;
                return true;
            }
        }
        return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (TControl* child = controlOf(reinterpret_cast<HWND>(lp))) {
            if (HBRUSH brush = child->handleControlColor(reinterpret_cast<HDC>(wp))) {
                result = reinterpret_cast<LRESULT>(brush);
                return true;
            }
        }
        return false;
    case WM_MOUSEMOVE:
        if (OnMouseMove) {
            TShiftState shift = 0;
            if (wp & MK_SHIFT) shift |= ssShift;
            if (wp & MK_CONTROL) shift |= ssCtrl;
            if (wp & MK_LBUTTON) shift |= ssLeft;
            if (wp & MK_RBUTTON) shift |= ssRight;
            if (wp & MK_MBUTTON) shift |= ssMiddle;
            // The cast to short keeps the sign: with the mouse captured, a point one pixel left of
            // the window arrives as 0xFFFF and must become -1.
            OnMouseMove(this, shift, static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
        }
        return false;
    case WM_SIZE:
        realignChildren();
        return false;
    case WM_PAINT: {
        // Controls that don't paint themselves leave this to the base procedure.
        if (!paintsItself()) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        if (isGraphic() && parent_ && parent_->hwnd_) {
            // Must precede the painting: the clipping it sets protects the windowed siblings from
            // all that is drawn next.
            excludeWindowedSiblings(dc);
            paintGraphicsInPlace(dc);
        } else {
            RECT client{};
            GetClientRect(hwnd_, &client);
            paint(dc, client);
        }
        EndPaint(hwnd_, &ps);
        result = 0;
        return true;
    }
    default:
        return false;
    }
}

// Writes most fields directly, without touching a window; createHandle picks them up later. Font
// values go through the font's setters instead. Derived controls try their own names first and
// pass the rest here, where false means the name is unknown.
bool TControl::setLayoutProperty(const std::string& name, const LayoutValue& value,
                                 LayoutContext& context)
{
    if (name == "Caption" && acceptsCaption()) {
        caption_ = value.asText();
    } else if (name == "Left") {
        left_ = value.asInteger();
    } else if (name == "Top") {
        top_ = value.asInteger();
    } else if (name == "Width") {
        width_ = value.asInteger();
    } else if (name == "Height") {
        height_ = value.asInteger();
    } else if (name == "Visible") {
        visible_ = value.asBoolean();
    } else if (name == "Enabled") {
        enabled_ = value.asBoolean();
    } else if (name == "Color") {
        color_ = layoutColor(value);
        // A colour of its own ends following the parent, but a ParentColor entry read later can
        // switch that back on, so the order of entries counts.
        parentColor_ = false;
    } else if (name == "ParentColor") {
        parentColor_ = value.asBoolean();
    } else if (name == "Font.Name") {
        Font.setName(value.asText());
    } else if (name == "Font.Height") {
        Font.setHeight(value.asInteger());
    } else if (name == "Font.Color") {
        Font.setColor(layoutColor(value));
    } else if (name == "Font.Style") {
        bool bold = false;
        for (const std::string& style : value.asSet()) {
            if (style != "fsBold") value.fail("unknown font style " + style);
            bold = true;
        }
        // An empty set reaches this with bold still false and so turns bold off.
        Font.setBold(bold);
    } else if (name == "TabOrder") {
        tabOrder_ = value.asInteger();
    } else if (name == "TabStop") {
        tabStop_ = value.asBoolean();
    } else if (name == "Align") {
        const std::string& align = value.asIdentifier();
        if (align == "alClient") align_ = alClient;
        else if (align == "alNone") align_ = alNone;
        else value.fail("unknown alignment " + align);
    } else if (name == "OnClick") {
        OnClick = context.notifyHandler(value);
    } else if (name == "OnDblClick") {
        OnDblClick = context.notifyHandler(value);
    } else if (name == "OnMouseMove") {
        OnMouseMove = context.mouseMoveHandler(value);
    } else {
        return false;
    }
    return true;
}

LRESULT CALLBACK TControl::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    TControl* control = controlOf(hwnd);
    if (msg == WM_NCCREATE) {
        // The creation parameter is the control given to CreateWindowExW; storing it in the window
        // lets controlOf find it for later messages.
        control = static_cast<TControl*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        if (control) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
            control->hwnd_ = hwnd;
        }
    }
    if (!control) return CallWindowProcW(baseProcOf(hwnd), hwnd, msg, wp, lp);

    // Copied before the handler runs; after handleMessage, only WM_NCDESTROY touches the control
    // again.
    WNDPROC base = control->baseProc_;
    LRESULT result = 0;
    bool handled = false;
    try {
        handled = control->handleMessage(msg, wp, lp, result);
    } catch (...) {
        reportCurrentException();
        handled = false;
    }
    if (!handled) result = CallWindowProcW(base, hwnd, msg, wp, lp);
    // This is a window's last message, so the link is cut in both directions. Windows destroyed
    // along with their parent's also come through here, which clears hwnd_ in their controls.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        RemovePropW(hwnd, L"ComponentName");
        if (control->hwnd_ == hwnd) control->hwnd_ = nullptr;
    }
    return result;
}

}  // namespace cl
