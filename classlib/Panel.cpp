/*
 * Paints a raised panel with a centred caption and passes the messages it does not handle to
 * TControl. The background and the foreground are separate steps: the erase message fills the
 * client area, then the paint message adds the edge and the text.
 */
#include "Panel.h"

#include "Layout.h"

namespace cl {

TPanel::TPanel(TComponent* owner) : TControl(owner)
{
    registerControlClass(L"TPanel", nullptr, 0);
}

// WS_CLIPCHILDREN keeps the panel's own painting off the child windows it holds.
TControl::WindowSpec TPanel::windowSpec() const { return {L"TPanel", WS_CLIPCHILDREN, 0}; }

bool TPanel::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hwnd_, &client);
        FillRect(reinterpret_cast<HDC>(wp), &client, brushFor(effectiveColor()));
        // A nonzero result tells Windows that the background is done.
        result = 1;
        return true;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region; without it Windows would keep sending
        // WM_PAINT.
        HDC dc = BeginPaint(hwnd_, &ps);
        RECT client{};
        GetClientRect(hwnd_, &client);
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        std::wstring text = Caption().toWide();
        if (!text.empty()) {
            HGDIOBJ old = SelectObject(dc, Font.handle());
            SetTextColor(dc, colorToRGB(Font.color()));
            SetBkMode(dc, TRANSPARENT);
            // DT_VCENTER works only together with DT_SINGLELINE.
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            SelectObject(dc, old);
        }
        EndPaint(hwnd_, &ps);
        result = 0;
        return true;
    }
    default:
        return TControl::handleMessage(msg, wp, lp, result);
    }
}

bool TPanel::setLayoutProperty(const std::string& name, const LayoutValue& value,
                               LayoutContext& context)
{
    if (name == "Caption") {
        TControl::setCaption(value.asText());
        return true;
    }
    return TControl::setLayoutProperty(name, value, context);
}

}  // namespace cl
