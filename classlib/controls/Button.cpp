/*
 * Wraps the system's BUTTON window as a text button and as one that can draw a glyph instead. A
 * click arrives as a command code and is passed on to Click. The glyph decides the window style,
 * so it has to be set before the window is created for handleDrawItem to be used.
 */
#include "classlib/controls/Button.h"

#include "classlib/framework/Layout.h"

namespace cl {

TButton::TButton(TComponent* owner) : TControl(owner)
{
    setTabStop(true);
    baseProc_ = registerControlClass(L"TButton", L"BUTTON", 0);
}

TControl::WindowSpec TButton::windowSpec() const { return {L"TButton", BS_PUSHBUTTON, 0}; }

void TButton::handleCommand(WORD code)
{
    if (code == BN_CLICKED) Click();
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner)
{
    // Runs after TButton's constructor and replaces the baseProc_ set there.
    baseProc_ = registerControlClass(L"TBitBtn", L"BUTTON", 0);
}

TControl::WindowSpec TBitBtn::windowSpec() const
{
    // Without a glyph Windows draws the button itself and asks for no owner drawing.
    return {L"TBitBtn", static_cast<DWORD>(glyph_.Empty() ? BS_PUSHBUTTON : BS_OWNERDRAW), 0};
}

bool TBitBtn::handleDrawItem(DRAWITEMSTRUCT* item)
{
    RECT r = item->rcItem;
    UINT state = DFCS_BUTTONPUSH;
    if (item->itemState & ODS_SELECTED) state |= DFCS_PUSHED;
    DrawFrameControl(item->hDC, &r, DFC_BUTTON, state);
    // In a button 75 wide, a glyph 16 wide starts at x = 29, as the division rounds down.
    int x = (r.right - r.left - glyph_.Width()) / 2;
    int y = (r.bottom - r.top - glyph_.Height()) / 2;
    if (item->itemState & ODS_SELECTED) {
        // The glyph moves one pixel with the pressed frame.
        ++x;
        ++y;
    }
    glyph_.drawTransparent(item->hDC, x, y, glyph_.cornerColor());
    if (item->itemState & ODS_FOCUS) {
        RECT focus = r;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(item->hDC, &focus);
    }
    return true;
}

bool TBitBtn::setLayoutProperty(const std::string& name, const LayoutValue& value,
                                LayoutContext& context)
{
    if (name == "Glyph") {
        glyph_ = TPicture::fromResource(ShortString(value.asIdentifier()));
        return true;
    }
    return TControl::setLayoutProperty(name, value, context);
}

}  // namespace cl
