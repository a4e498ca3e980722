// A form: a top-level window made from its layout, with create, show and
// destroy events.
//
// - An exception inside the create or show handler ends that handler, is shown
//   in the default error box, and the form is created or shown all the same.
// - The show handler runs only when the form changes from invisible to
//   visible, before its window becomes visible; it may show a modal form or
//   close its own form.
// - Closing a modally shown form ends its modal showing; closing the main form
//   ends the program once the current handler has returned.
// - Switching the border style makes the window anew at the same place and
//   outer size, not topmost.
// - Only the main form makes its window when it is created; any other form
//   makes its windows when it is first shown or its handle is asked for, so
//   that a dialog never shown costs nothing. Its properties can be read and
//   set before.
// - A form leaves the screen before its destroy handler runs and its
//   controls are freed.
#pragma once

#include "classlib/framework/Control.h"
#include "classlib/framework/Layout.h"

namespace cl {

enum TPosition { poDesigned, poDefault, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public TControl {
public:
    TForm();
    ~TForm() override;

    // The name of the form class; also the name of its layout resource.
    virtual const char* className() const = 0;

    // Reads the layout, makes the components (and, for the main form, the
    // window, hidden), and runs the create handler.
    void create();
    // Hides the form, runs the destroy handler, frees the window (and with it
    // every child window at once) and the components.
    void destroy();
    void HandleNeeded() override;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    TPosition Position() const { return position_; }
    TWindowState WindowState() const { return windowState_; }
    void setWindowState(TWindowState state);
    int ClientWidth() const;
    int ClientHeight() const;
    void setClientSize(int width, int height);

    void setVisible(bool visible) override;
    void setCaption(const ShortString& caption) override;
    void setBounds(int left, int top, int width, int height) override;
    // Topmost or back in the normal window order; place and size stay.
    void setTopmost(bool topmost);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    int ShowModal();
    bool Modal() const { return modal_; }
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

    // Tab and Enter between the form's controls, Alt and a letter for a
    // button's access key. True when the message was used.
    bool handleKey(const MSG& msg);

protected:
    virtual void bindLayout(TLayoutBinder& binder) = 0;
    WindowSpec windowSpec() const override;
    bool acceptsCaption() const override { return true; }
    void createHandle() override;
    bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    friend class LayoutBuilder;
    bool makesWindowAtCreation() const;
    DWORD windowStyle() const;
    DWORD windowExStyle() const;
    HWND makeWindow(int left, int top, int width, int height);
    void applyIcon();
    void placeOnScreen();
    std::vector<TControl*> tabOrder() const;
    void focusFirst();

    TBorderStyle borderStyle_ = bsSingle;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    int designClientWidth_ = 0;
    int designClientHeight_ = 0;
    bool minimizeBox_ = true;
    bool maximizeBox_ = true;
    bool systemMenu_ = true;
    ShortString iconName_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool modal_ = false;
    int modalResult_ = mrNone;
    bool destroyed_ = false;
    HWND lastFocus_ = nullptr;
};

}  // namespace cl
