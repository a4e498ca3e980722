/*
 * Shows a picture in a see-through graphic control and gives the control the picture's name as its
 * caption. The setters take effect at once, through adjustSize, while the layout properties only
 * store their values. Painting draws whatever picture_ holds at that moment.
 */
#include "Image.h"

#include "Layout.h"

namespace cl {

TImage::TImage(TComponent* owner) : TGraphicControl(owner)
{
    registerControlClass(L"TImage", nullptr, CS_DBLCLKS);
}

TControl::WindowSpec TImage::windowSpec() const { return {L"TImage", 0, WS_EX_TRANSPARENT}; }

void TImage::setPicture(const TPicture& picture)
{
    // Stored first, since the caption and the size below are read from picture_.
    picture_ = picture;
    TControl::setCaption(picture_.name());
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
    // An empty picture leaves the bounds alone, and so does one that already fits.
    if (autoSize_ && !picture_.empty() &&
        (Width() != picture_.width() || Height() != picture_.height()))
        setBounds(Left(), Top(), picture_.width(), picture_.height());
}

void TImage::paint(HDC dc, const RECT&) { picture_.draw(dc, 0, 0); }

bool TImage::setLayoutProperty(const std::string& name, const LayoutValue& value,
                               LayoutContext& context)
{
    if (name == "Picture") {
        picture_ = TPicture::fromResource(ShortString(value.asIdentifier()));
        TControl::setCaption(picture_.name());
    } else if (name == "AutoSize") {
        autoSize_ = value.asBoolean();
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
