// A bevel: a sunken or raised box or line. Only its lines are drawn; what
// lies beneath shows through the rest.
#pragma once

#include "classlib/framework/GraphicControl.h"

namespace cl {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return shape_; }
    TBevelStyle Style() const { return style_; }

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

protected:
    WindowSpec windowSpec() const override;
    void paint(HDC dc, const RECT& client) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

}  // namespace cl
