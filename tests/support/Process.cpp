/*
 * Wraps a Win32 process handle with a single owner. Moving hands over the handle together with the
 * duty to end the process, and both the destructor and move assignment go through close, which
 * carries out that duty before it closes the handle. The queries work on the handle alone and give
 * false or an empty result when there is none.
 */
#include "tests/support/Process.h"

#include <winternl.h>

#include <utility>

namespace testing_support {

Process::Process(HANDLE handle, DWORD id, bool endWithObject)
    : handle_(handle), id_(id), endWithObject_(endWithObject)
{
}

Process::~Process() { close(); }

// The members' default values are in place before the assignment runs, so its close() finds no
// handle to act on.
Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        // A process held until now is let go first, and ended if this object was to end it.
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        id_ = std::exchange(other.id_, 0);
        endWithObject_ = std::exchange(other.endWithObject_, false);
        startError_ = std::exchange(other.startError_, 0);
    }
    return *this;
}

Process Process::open(DWORD id)
{
    HANDLE h = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE, FALSE, id);
    if (!h) return failed(GetLastError());
    return Process(h, id, false);
}

Process Process::failed(DWORD error)
{
    Process p;
    // An error of 0 is replaced, so startError() is never 0 for a process made here.
    p.startError_ = error ? error : ERROR_GEN_FAILURE;
    return p;
}

void Process::close()
{
    if (!handle_) return;
    if (endWithObject_ && running()) {
        TerminateProcess(handle_, 1);
        // TerminateProcess returns before the process is gone, hence the wait, limited to 5 s.
        WaitForSingleObject(handle_, 5000);
    }
    CloseHandle(handle_);
    handle_ = nullptr;
}

bool Process::running() const { return handle_ && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT; }

bool Process::waitForExit(std::chrono::milliseconds timeout)
{
    return handle_ && WaitForSingleObject(handle_, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

std::optional<DWORD> Process::exitCode() const
{
    // Asked first because GetExitCodeProcess also succeeds for a live process, with the code
    // STILL_ACTIVE (259).
    if (!handle_ || running()) return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(handle_, &code)) return std::nullopt;
    return code;
}

std::optional<unsigned long long> Process::exitTime() const
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!handle_ || running() || !GetProcessTimes(handle_, &created, &exited, &kernel, &user)) return std::nullopt;
    return (static_cast<unsigned long long>(exited.dwHighDateTime) << 32) | exited.dwLowDateTime;
}

std::wstring Process::commandLine() const
{
    // The process's own copy: its environment block's parameters, which the
    // system filled in when it made the process.
    PROCESS_BASIC_INFORMATION basic{};
    if (!handle_ || NtQueryInformationProcess(handle_, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return {};
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    // The pointers found in these structures are addresses in the other process, so each step
    // needs its own ReadProcessMemory.
    if (!ReadProcessMemory(handle_, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
        !ReadProcessMemory(handle_, peb.ProcessParameters, &parameters, sizeof parameters, nullptr))
        return {};
    // Length counts bytes, not characters, and leaves out any terminator.
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (!line.empty() &&
        !ReadProcessMemory(handle_, parameters.CommandLine.Buffer, line.data(), parameters.CommandLine.Length, nullptr))
        return {};
    return line;
}

void Process::terminate(UINT exitCode)
{
    if (!running()) return;
    TerminateProcess(handle_, exitCode);
    WaitForSingleObject(handle_, 5000);
}

}  // namespace testing_support
