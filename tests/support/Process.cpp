#include "Process.h"

#include <utility>

namespace testing_support {

Process::Process(HANDLE handle, DWORD id, bool endWithObject)
    : handle_(handle), id_(id), endWithObject_(endWithObject)
{
}

Process::~Process() { close(); }

Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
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
    HANDLE h = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, id);
    if (!h) return failed(GetLastError());
    return Process(h, id, false);
}

Process Process::failed(DWORD error)
{
    Process p;
    p.startError_ = error ? error : ERROR_GEN_FAILURE;
    return p;
}

void Process::close()
{
    if (!handle_) return;
    if (endWithObject_ && running()) {
        TerminateProcess(handle_, 1);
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
    if (!handle_ || running()) return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(handle_, &code)) return std::nullopt;
    return code;
}

void Process::terminate(UINT exitCode)
{
    if (!running()) return;
    TerminateProcess(handle_, exitCode);
    WaitForSingleObject(handle_, 5000);
}

}  // namespace testing_support
