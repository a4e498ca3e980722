// A label with word wrap draws its caption broken at blanks into as many
// lines as its width needs; without, on one line (a line break in the text
// aside). Either way it cuts off what does not fit into its box. A self-sizing
// label takes the width of its text, or with word wrap keeps its width and
// takes the height of its lines.
#pragma once

#include "classlib/framework/GraphicControl.h"

namespace cl {

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    void setCaption(const ShortString& caption) override;
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;
    void loaded() override { adjustSize(); }

protected:
    bool acceptsCaption() const override { return true; }
    WindowSpec windowSpec() const override;
    void paint(HDC dc, const RECT& client) override;
    void fontChanged() override;

private:
    void adjustSize();
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

}  // namespace cl
