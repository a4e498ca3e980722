// Labels, images and bevels: windows of our own classes that paint
// themselves, take clicks and mouse moves, overlap one another in their
// order, and lie below their parent's windowed controls. A mouse event over
// one without a handler goes nowhere: it never reaches the parent.
#pragma once

#include "classlib/framework/Control.h"

namespace cl {

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    bool isGraphic() const override { return true; }
    bool paintsItself() const override { return true; }

protected:
    bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    bool mouseDown_ = false;
};

}  // namespace cl
