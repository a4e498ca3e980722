// A program that a test started or found: its process handle, closed when
// the object goes. A program started by a test is ended with it, so that a
// failed test leaves no windows behind for the next one; release() keeps it.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace testing_support {

class Process {
public:
    Process() = default;
    Process(HANDLE handle, DWORD id, bool endWithObject);
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // An existing process, for waiting on it and reading its exit code; it is
    // not ended with the object.
    static Process open(DWORD id);

    bool valid() const { return handle_ != nullptr; }
    DWORD id() const { return id_; }
    HANDLE handle() const { return handle_; }
    DWORD startError() const { return startError_; }  // why start or open failed
    static Process failed(DWORD error);                // one that could not be had

    bool running() const;
    bool waitForExit(std::chrono::milliseconds timeout);
    std::optional<DWORD> exitCode() const;  // none while it runs
    // When it ended, as system time in 100 ns units (the recorder's clock,
    // StandIn.h); none while it runs.
    std::optional<unsigned long long> exitTime() const;
    // The whole command line it was started with, read from its memory;
    // empty when it cannot be read.
    std::wstring commandLine() const;
    void terminate(UINT exitCode = 1);
    void release() { endWithObject_ = false; }

private:
    void close();

    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
    bool endWithObject_ = false;
    DWORD startError_ = 0;
};

}  // namespace testing_support
