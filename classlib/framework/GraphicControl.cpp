/*
 * Turns mouse presses and releases on a self-painting control into clicks: a press takes the
 * capture and sets mouseDown_, and the release calls Click() if it falls inside the client area.
 */
#include "classlib/framework/GraphicControl.h"

namespace cl {

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) { parentColor_ = true; }

bool TGraphicControl::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    switch (msg) {
    case WM_ERASEBKGND:
        result = 1;  // paint() draws everything there is
        return true;
    case WM_LBUTTONDOWN:
        SetCapture(hwnd_);
        mouseDown_ = true;
        result = 0;
        return true;
    case WM_LBUTTONUP: {
        bool wasDown = mouseDown_;
        mouseDown_ = false;
        if (GetCapture() == hwnd_) ReleaseCapture();
        // With the mouse captured, the release can lie left of or above the control, so
        // coordinates are read as signed: 0xFFFB is -5.
        POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        RECT client{};
        GetClientRect(hwnd_, &client);
        if (wasDown && PtInRect(&client, p)) Click();
        result = 0;
        return true;
    }
    case WM_LBUTTONDBLCLK:
        // The second press of a double click: the first one has clicked.
        if (OnDblClick) OnDblClick(this);
        result = 0;
        return true;
    default:
        return TControl::handleMessage(msg, wp, lp, result);
    }
}

}  // namespace cl
