// A timer: OnTimer every Interval milliseconds while enabled; an interval of
// 0 stops it.
#pragma once

#include "classlib/framework/Component.h"

#include <windows.h>

namespace cl {

// Keeps the wish to run (enabled_) apart from the fact (running_): an interval of 0 or a failed
// SetTimer leaves an enabled timer idle.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    unsigned Interval() const { return interval_; }
    void setInterval(unsigned milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool Running() const { return running_; }

    TNotifyEvent OnTimer;

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;
    // With the defaults, a timer given no properties starts here at one second. One made without a
    // layout stays idle until a setter or loaded() is called.
    void loaded() override { update(); }

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void update();
    HWND window_ = nullptr;
    unsigned interval_ = 1000;
    bool enabled_ = true;
    bool running_ = false;
};

}  // namespace cl
