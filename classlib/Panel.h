// A panel: a raised area of its colour that holds other controls, with its
// caption centred.
#pragma once

#include "Control.h"

namespace cl {

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* owner);

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

protected:
    WindowSpec windowSpec() const override;
    bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

}  // namespace cl
