// A visible control: every one is a real child window whose window text is
// its caption, so that screen readers and test drivers read the screen as a
// user sees it. Properties live in the object and are passed on to the window
// with a message or two; the window is made when the control gets a parent.
#pragma once

#include "classlib/framework/Component.h"
#include "classlib/framework/Graphics.h"

#include <windows.h>

#include <string>
#include <vector>

namespace cl {

enum TAlign { alNone, alClient };
// The frame of a form or a memo.
enum TBorderStyle { bsNone, bsSingle, bsDialog };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // Place and size in pixels, within the parent's client area (a form:
    // on the screen).
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    virtual void setBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const ShortString& Caption() const { return caption_; }
    virtual void setCaption(const ShortString& caption);

    // A control that takes its colour from its parent follows the parent's
    // colour whenever that changes.
    TColor Color() const { return color_; }
    void setColor(TColor color);
    TColor effectiveColor() const;

    TFont Font;

    TAlign Align() const { return align_; }
    void setAlign(TAlign align);

    int TabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool stop) { tabStop_ = stop; }

    TControl* Parent() const { return parent_; }
    // Giving a control its parent makes its window, above the parent's
    // designed controls of its kind.
    void setParent(TControl* parent);
    const std::vector<TControl*>& controls() const { return children_; }

    // The control's window, made now if its form has not made it yet (a form
    // other than the main one makes its windows when first shown).
    HWND Handle() const;
    bool handleAllocated() const { return hwnd_ != nullptr; }
    // Makes the window, and those of the parents it needs, unless it exists.
    virtual void HandleNeeded();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseMoveEvent OnMouseMove;

    // What a click does: the handler, if there is one.
    virtual void Click();

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

    // Labels, images and bevels lie below the windowed controls of their
    // parent, whatever their order; among themselves they overlap in their
    // order, later above earlier.
    virtual bool isGraphic() const { return false; }
    // Buttons take Enter while focused and Alt with their access key.
    virtual bool isButton() const { return false; }

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

protected:
    struct WindowSpec {
        const wchar_t* className;
        DWORD style;
        DWORD exStyle;
    };
    virtual WindowSpec windowSpec() const = 0;
    virtual void createHandle();
    // The windows of the children that have none yet, then their alignment.
    void createChildHandles();
    void destroyHandle();
    // After the window is made: font, colours, contents.
    virtual void handleCreated() {}

    // A message for the control's own window; true when it is handled.
    virtual bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Notifications the parent passes on to the child they concern.
    virtual void handleCommand(WORD /*code*/) {}
    virtual bool handleDrawItem(DRAWITEMSTRUCT* /*item*/) { return false; }
    virtual HBRUSH handleControlColor(HDC dc);
    // Controls of our own classes draw themselves in paint(); superclassed
    // system controls draw as the system does.
    virtual bool paintsItself() const { return false; }
    // Keeps a graphic control's painting off the windowed controls of its
    // parent, which always lie above it.
    void excludeWindowedSiblings(HDC dc) const;
    // What a graphic control's window shows: the parent beneath, then every
    // graphic control of the parent that reaches into it, in layout order.
    void paintGraphicsInPlace(HDC dc) const;
    virtual void paint(HDC /*dc*/, const RECT& /*client*/) {}
    // Whether the layout may give the control a caption.
    virtual bool acceptsCaption() const { return false; }
    // Draws text in the control's font and font colour, over what is there.
    void drawText(HDC dc, const std::wstring& text, RECT& rect, UINT flags) const;
    virtual void fontChanged();
    virtual void colorChanged();
    // Redraws the control, with whatever lies beneath it for a transparent one.
    void invalidate();
    void realignChildren();
    bool parentFontFlag() const { return parentFont_; }

    WNDPROC baseProc_ = DefWindowProcW;
    HWND hwnd_ = nullptr;
    bool parentColor_ = false;

private:
    friend class TForm;
    void attachChild(TControl* child);
    void detachChild(TControl* child);
    void placeInZOrder();
    void parentFontChanged(const TFont& font);
    void setNameProperty();

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    ShortString caption_;
    TColor color_ = clBtnFace;
    TAlign align_ = alNone;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool parentFont_ = true;
    bool propagatingFont_ = false;
    ATOM nameAtom_ = 0;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
};

// Registers a window class of our own, or a superclass of a system control
// (baseClass), whose messages go through TControl::windowProc.
WNDPROC registerControlClass(const wchar_t* name, const wchar_t* baseClass, UINT classStyle,
                             HBRUSH background = nullptr);

// Calls fn and reports an exception that leaves it in the default error box:
// exceptions never cross a Win32 callback.
template <class F>
void guarded(F&& fn);
void reportCurrentException();

template <class F>
void guarded(F&& fn)
{
    try {
        fn();
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace cl
