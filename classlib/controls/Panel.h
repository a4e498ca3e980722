// A panel: a raised area of its colour that holds other controls, with its
// caption centred.
#pragma once

#include "classlib/framework/Control.h"

namespace cl {

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* owner);

protected:
    WindowSpec windowSpec() const override;
    bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool paintsItself() const override { return true; }
    void paint(HDC dc, const RECT& client) override;
    bool acceptsCaption() const override { return true; }
};

}  // namespace cl
