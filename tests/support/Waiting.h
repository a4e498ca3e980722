// Bounded waiting for a condition: tests never sleep for a fixed time.
#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

using std::chrono::milliseconds;

// What a test waits for something to happen, unless it says otherwise.
constexpr milliseconds kDefaultWait{10000};

// Checks `condition` until it holds or `timeout` has passed; true if it held.
// Between checks it handles this thread's window messages, so that windows of
// the test's own process (form tests) go on working while it waits.
bool waitFor(const std::function<bool()>& condition, milliseconds timeout = kDefaultWait);

// Handles the window messages that are waiting now, without waiting for more.
void processPendingMessages();

}  // namespace testing_support
