/*
 * Holds a picture, draws it at the control's origin and can size the control to match. A picture
 * or AutoSize set in code resizes at once; one read from a layout is only stored, and loaded()
 * does the resizing. The two layout properties may therefore come in either order.
 */
#include "classlib/controls/Image.h"

#include "classlib/framework/Layout.h"

namespace cl {

TImage::TImage(TComponent* owner) : TGraphicControl(owner)
{
    registerControlClass(L"TImage", nullptr, CS_DBLCLKS);
}

TControl::WindowSpec TImage::windowSpec() const { return {L"TImage", 0, WS_EX_TRANSPARENT}; }

void TImage::setPicture(const TPicture& picture)
{
    picture_ = picture;
    // Goes straight to TControl, as the caption here is the picture's name.
    TControl::setCaption(picture_.Name());
    adjustSize();
    invalidate();
}

void TImage::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    adjustSize();
}

void TImage::adjustSize()
{
    // A picture of 32 by 20 in a control of 100 by 40 shrinks it to 32 by 20, with the top-left
    // corner kept.
    if (autoSize_ && !picture_.Empty() &&
        (Width() != picture_.Width() || Height() != picture_.Height()))
        setBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::paint(HDC dc, const RECT&) { picture_.draw(dc, 0, 0); }

bool TImage::setLayoutProperty(const std::string& name, const LayoutValue& value,
                               LayoutContext& context)
{
    if (name == "Picture") {
        picture_ = TPicture::fromResource(ShortString(value.asIdentifier()));
        TControl::setCaption(picture_.Name());
    } else if (name == "AutoSize") {
        autoSize_ = value.asBoolean();
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
