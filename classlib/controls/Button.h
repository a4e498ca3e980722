// Push buttons. A bitmap button carries a text, or a glyph drawn centred
// whose bottom-left pixel colour is transparent.
#pragma once

#include "classlib/framework/Control.h"

namespace cl {

class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);

    bool isButton() const override { return true; }

protected:
    bool acceptsCaption() const override { return true; }
    WindowSpec windowSpec() const override;
    void handleCommand(WORD code) override;
    HBRUSH handleControlColor(HDC) override { return nullptr; }
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* owner);

    const TPicture& Glyph() const { return glyph_; }

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

protected:
    WindowSpec windowSpec() const override;
    bool handleDrawItem(DRAWITEMSTRUCT* item) override;

private:
    TPicture glyph_;
};

}  // namespace cl
