#include "tests/support/Waiting.h"

#include <windows.h>

namespace testing_support {

namespace {

// Returns false when WM_QUIT came: it is posted again for the test's own
// message loop, and this wait stops handling messages.
bool dispatchWaitingMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

}  // namespace

void processPendingMessages() { dispatchWaitingMessages(); }

bool waitFor(const std::function<bool()>& condition, milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    bool pumping = true;
    for (;;) {
        if (pumping) pumping = dispatchWaitingMessages();
        if (condition()) return true;
        auto now = Clock::now();
        if (now >= deadline) return false;
        // Wake up early for a message to this thread; otherwise look again soon,
        // since what we wait for is mostly in another process.
        auto left = std::chrono::duration_cast<milliseconds>(deadline - now).count();
        DWORD slice = static_cast<DWORD>(left < 10 ? left : 10);
        if (pumping)
            MsgWaitForMultipleObjectsEx(0, nullptr, slice, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        else
            Sleep(slice);
    }
}

}  // namespace testing_support
