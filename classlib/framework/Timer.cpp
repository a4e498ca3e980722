/*
 * Runs a component's tick event from a Win32 timer. Each object owns a hidden message-only window,
 * whose user data leads windowProc back to the object. The setters and loaded() go through
 * update(), which alone starts the system timer.
 */
#include "classlib/framework/Timer.h"

#include "classlib/framework/Control.h"
#include "classlib/framework/Layout.h"

namespace cl {

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    // The window class is shared by all timers, so only the first one made registers it.
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = windowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TTimer";
        RegisterClassExW(&wc);
        registered = true;
    }
    // A message-only window receives the ticks.
    window_ = CreateWindowExW(0, L"TTimer", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TTimer::~TTimer()
{
    if (running_) KillTimer(window_, 1);
    DestroyWindow(window_);
}

void TTimer::setInterval(unsigned milliseconds)
{
    interval_ = milliseconds;
    update();
}

void TTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    update();
}

void TTimer::update()
{
    // Stopping first means that any change starts a full new interval. If SetTimer fails, running_
    // stays false though enabled_ is still true.
    if (running_) KillTimer(window_, 1);
    running_ = false;
    if (enabled_ && interval_ > 0) running_ = SetTimer(window_, 1, interval_, nullptr) != 0;
}

LRESULT CALLBACK TTimer::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_TIMER) {
        auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (timer && timer->OnTimer) guarded([timer] { timer->OnTimer(timer); });
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Only stores the values; loaded() starts the timer afterwards. Otherwise Interval followed by
// Enabled = False would start it briefly.
bool TTimer::setLayoutProperty(const std::string& name, const LayoutValue& value,
                               LayoutContext& context)
{
    if (name == "Interval") {
        if (value.asInteger() < 0) value.fail("an interval is not negative");
        interval_ = static_cast<unsigned>(value.asInteger());
    } else if (name == "Enabled") {
        enabled_ = value.asBoolean();
    } else if (name == "OnTimer") {
        OnTimer = context.notifyHandler(value);
    } else {
        return false;
    }
    return true;
}

}  // namespace cl
