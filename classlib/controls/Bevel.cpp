/*
 * Draws a bevel from one-pixel strips in the system's shadow and highlight colours. The layout
 * sets shape_ and style_; paint turns the style into a first and a second brush, then the shape
 * into strips. Since only the strips are filled, the rest of the area stays untouched.
 */
#include "classlib/controls/Bevel.h"

#include "classlib/framework/Layout.h"

namespace cl {

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner)
{
    registerControlClass(L"TBevel", nullptr, 0);
}

TControl::WindowSpec TBevel::windowSpec() const { return {L"TBevel", 0, WS_EX_TRANSPARENT}; }

void TBevel::paint(HDC dc, const RECT& client)
{
    // System colour brushes belong to Windows and must not be deleted.
    HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
    HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    // Light seems to fall from the top left, so a dark first edge looks sunken and a light one
    // raised.
    HBRUSH first = style_ == bsLowered ? shadow : light;
    HBRUSH second = style_ == bsLowered ? light : shadow;
    const int w = client.right, h = client.bottom;
    // The right and bottom edges are exclusive, as FillRect takes them: 0 to w covers the pixels 0
    // to w - 1.
    auto fill = [dc](int l, int t, int r, int b, HBRUSH brush) {
        RECT rect{l, t, r, b};
        FillRect(dc, &rect, brush);
    };
    // The bottom and right strips come last, so they win the two corners they share with the top
    // and left ones.
    auto box = [&](int l, int t, int r, int b, HBRUSH topLeft, HBRUSH bottomRight) {
        fill(l, t, r, t + 1, topLeft);
        fill(l, t, l + 1, b, topLeft);
        fill(l, b - 1, r, b, bottomRight);
        fill(r - 1, t, r, b, bottomRight);
    };
    switch (shape_) {
    case bsBox:
        box(0, 0, w, h, first, second);
        break;
    // Two boxes shifted by one pixel make a grooved or ridged frame. At 100 by 50 the first has
    // its sides at x 0 and 98, the second at 1 and 99; the second wins where they cross.
    case bsFrame:
        box(0, 0, w - 1, h - 1, first, first);
        box(1, 1, w, h, second, second);
        break;
    case bsTopLine:
        fill(0, 0, w, 1, first);
        fill(0, 1, w, 2, second);
        break;
    // With a height of 50 the two lines fill rows 48 and 49.
    case bsBottomLine:
        fill(0, h - 2, w, h - 1, first);
        fill(0, h - 1, w, h, second);
        break;
    case bsLeftLine:
        fill(0, 0, 1, h, first);
        fill(1, 0, 2, h, second);
        break;
    case bsRightLine:
        fill(w - 2, 0, w - 1, h, first);
        fill(w - 1, 0, w, h, second);
        break;
    }
}

bool TBevel::setLayoutProperty(const std::string& name, const LayoutValue& value,
                               LayoutContext& context)
{
    if (name == "Shape") {
        static const std::map<std::string, TBevelShape> shapes = {
            {"bsBox", bsBox},           {"bsFrame", bsFrame},       {"bsTopLine", bsTopLine},
            {"bsBottomLine", bsBottomLine}, {"bsLeftLine", bsLeftLine}, {"bsRightLine", bsRightLine},
        };
        auto it = shapes.find(value.asIdentifier());
        // fail must not return, as the next line dereferences the iterator.
        if (it == shapes.end()) value.fail("unknown bevel shape " + value.text);
        shape_ = it->second;
    } else if (name == "Style") {
        const std::string& style = value.asIdentifier();
        if (style == "bsLowered") style_ = bsLowered;
        else if (style == "bsRaised") style_ = bsRaised;
        else value.fail("unknown bevel style " + style);
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
