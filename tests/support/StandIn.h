// A stand-in for a program the system starts (the driver's setup program,
// FLOPKIT.EXE, the companion help program): the recorder program of
// tests/fixtures/programs, copied under the stand-in's name. Each copy logs
// what happens to it beside itself; this reads that log.
#pragma once

#include "tests/support/Waiting.h"

#include <string>
#include <vector>

namespace testing_support {

struct RecordedEvent {
    std::wstring kind;          // L"start" or L"close"
    unsigned long long time;    // system time in 100 ns units
    std::wstring commandLine;   // of a start: the whole command line
};

class StandIn {
public:
    // Copies the recorder to `path` (a Windows path), making its folders.
    explicit StandIn(std::wstring path);

    const std::wstring& path() const { return path_; }
    // What the copies at this path have recorded, in order.
    std::vector<RecordedEvent> events() const;
    std::vector<RecordedEvent> starts() const;
    bool waitForStarts(std::size_t count, milliseconds timeout = kDefaultWait) const;
    bool waitForEvent(const std::wstring& kind, milliseconds timeout = kDefaultWait) const;

private:
    std::wstring path_;
};

}  // namespace testing_support
