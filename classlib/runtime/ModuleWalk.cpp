/*
 * Walks in two phases over state kept in the object. ModuleFirst resets that state, lists the
 * processes and their program paths, and hands over to ModuleNext, which drains the programs and
 * then the modules, loading one process's modules at a time. Both phases filter through the same
 * set of seen paths, so a program given in the first is not repeated in the second. Processes
 * started after ModuleFirst are not visited, and ModuleNext without it finds nothing.
 */
#include "classlib/runtime/ModuleWalk.h"

#include <tlhelp32.h>

namespace cl {

namespace {

// A snapshot handle closed when it goes.
class Snapshot {
public:
    Snapshot(DWORD flags, DWORD processId)
    {
        // A module snapshot fails now and then with ERROR_BAD_LENGTH while
        // the process loads or unloads a module; trying again helps.
        for (int attempt = 0; attempt < 5; ++attempt) {
            handle_ = CreateToolhelp32Snapshot(flags, processId);
            // Only ERROR_BAD_LENGTH is tried again; after five such failures the handle stays
            // invalid, which callers check through valid().
            if (handle_ != INVALID_HANDLE_VALUE || GetLastError() != ERROR_BAD_LENGTH) break;
        }
    }
    ~Snapshot()
    {
        if (valid()) CloseHandle(handle_);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The full path of a process's program file, or empty when it cannot be read.
std::wstring programPathOf(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return {};
    std::wstring path(32768, L'\0');
    // Passed in as the room in the buffer and handed back as the path's length without its null,
    // hence the resize below.
    DWORD size = static_cast<DWORD>(path.size());
    bool ok = QueryFullProcessImageNameW(process, 0, path.data(), &size) != FALSE;
    CloseHandle(process);
    if (!ok) return {};
    path.resize(size);
    return path;
}

}  // namespace

bool ModuleWalk::firstSighting(const std::wstring& path)
{
    // The upper-cased copy serves only as the key, so paths that differ in letter case count as
    // one file while the entry keeps the original spelling.
    std::wstring key = path;
    if (!key.empty()) CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
    return seen_.insert(key).second;
}

bool ModuleWalk::ModuleFirst(ModuleEntry& entry)
{
    processIds_.clear();
    programs_.clear();
    modules_.clear();
    seen_.clear();
    nextProgram_ = nextProcess_ = nextModule_ = 0;

    Snapshot processes(TH32CS_SNAPPROCESS, 0);
    if (!processes.valid()) return false;
    PROCESSENTRY32W process{};
    // The system's walk functions fail unless the structure's size is set beforehand.
    process.dwSize = sizeof process;
    for (BOOL more = Process32FirstW(processes.handle(), &process); more;
         more = Process32NextW(processes.handle(), &process)) {
        // Id 0 would also make a module snapshot describe this program itself.
        if (process.th32ProcessID == 0) continue;  // the idle process has no program file
        processIds_.push_back(process.th32ProcessID);
        std::wstring path = programPathOf(process.th32ProcessID);
        // With only a bare name to go by, two unreadable processes of the same name give one
        // entry.
        programs_.push_back(path.empty() ? std::wstring(process.szExeFile) : path);
    }
    if (processIds_.empty()) return false;
    return ModuleNext(entry);
}

bool ModuleWalk::ModuleNext(ModuleEntry& entry)
{
    // Once the programs are used up, nextProgram returns false on each call and the modules take
    // over.
    return nextProgram(entry) || nextModule(entry);
}

bool ModuleWalk::nextProgram(ModuleEntry& entry)
{
    while (nextProgram_ < programs_.size()) {
        const std::wstring& path = programs_[nextProgram_++];
        if (path.empty() || !firstSighting(path)) continue;
        entry.ExePath = path;
        return true;
    }
    return false;
}

bool ModuleWalk::nextModule(ModuleEntry& entry)
{
    for (;;) {
        while (nextModule_ < modules_.size()) {
            const std::wstring& path = modules_[nextModule_++];
            if (!firstSighting(path)) continue;
            entry.ExePath = path;
            return true;
        }
        // Reached when the current list is used up, or held nothing but files already seen; the
        // loop then tries the new list.
        if (!loadModulesOfNextProcess()) return false;
    }
}

bool ModuleWalk::loadModulesOfNextProcess()
{
    // Cleared before the search, so that after the last process further calls keep returning
    // false.
    modules_.clear();
    nextModule_ = 0;
    while (nextProcess_ < processIds_.size()) {
        // The index moves on before the snapshot is checked, so a process that fails is passed
        // over, not tried again. TH32CS_SNAPMODULE32 adds the 32-bit modules when a 64-bit program
        // asks.
        Snapshot snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, processIds_[nextProcess_++]);
        if (!snapshot.valid()) continue;  // a process we may not read, or one that has ended
        MODULEENTRY32W module{};
        module.dwSize = sizeof module;
        for (BOOL more = Module32FirstW(snapshot.handle(), &module); more;
             more = Module32NextW(snapshot.handle(), &module))
            modules_.emplace_back(module.szExePath);
        if (!modules_.empty()) return true;
    }
    return false;
}

}  // namespace cl
