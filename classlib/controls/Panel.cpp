/*
 * Fills the panel's background on WM_ERASEBKGND, then paints edge and caption over it.
 */
#include "classlib/controls/Panel.h"

#include "classlib/framework/Layout.h"

namespace cl {

TPanel::TPanel(TComponent* owner) : TControl(owner)
{
    registerControlClass(L"TPanel", nullptr, 0);
}

TControl::WindowSpec TPanel::windowSpec() const { return {L"TPanel", WS_CLIPCHILDREN, 0}; }

bool TPanel::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    if (msg == WM_ERASEBKGND) {
        RECT client{};
        GetClientRect(hwnd_, &client);
        // The fill uses the device context in wp, which may belong to a graphic child:
        // paintGraphicsInPlace sends this message to draw the background beneath itself.
        FillRect(reinterpret_cast<HDC>(wp), &client, brushFor(effectiveColor()));
        result = 1;
        return true;
    }
    return TControl::handleMessage(msg, wp, lp, result);
}

void TPanel::paint(HDC dc, const RECT& client)
{
    RECT r = client;
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    drawText(dc, Caption().toWide(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace cl
