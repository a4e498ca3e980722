// An image shows its picture unscaled from its top-left corner; where the
// picture does not cover it, what lies beneath shows through. Its window
// text names the picture it shows, for screen readers and test drivers.
#pragma once

#include "classlib/framework/GraphicControl.h"

namespace cl {

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    const TPicture& Picture() const { return picture_; }
    // Assigning a picture copies it (the bitmap is shared); a self-sizing
    // image takes the picture's size.
    void setPicture(const TPicture& picture);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;
    void loaded() override { adjustSize(); }

protected:
    WindowSpec windowSpec() const override;
    void paint(HDC dc, const RECT& client) override;

private:
    void adjustSize();
    TPicture picture_;
    bool autoSize_ = false;
};

}  // namespace cl
