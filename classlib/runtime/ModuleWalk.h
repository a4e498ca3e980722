// A walk over the modules loaded on the machine, one entry at a time, the way
// the programs look for a running program or a loaded library by its file:
// first the program file of every running process, then every module
// (program and libraries) of each process this one may read. Each file comes
// once, however many processes have it loaded. Programs come first so that
// a caller that stops after a number of entries still sees every running
// program.
#pragma once

#include <windows.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace cl {

struct ModuleEntry {
    // The path of the module's file. For a process whose path cannot be read
    // (one of higher rights, say), its program's file name only.
    std::wstring ExePath;
};

class ModuleWalk {
public:
    // The first entry; false when the system gives no list of processes.
    bool ModuleFirst(ModuleEntry& entry);
    // The next entry; false when there is none left.
    bool ModuleNext(ModuleEntry& entry);

private:
    bool nextProgram(ModuleEntry& entry);
    bool nextModule(ModuleEntry& entry);
    bool loadModulesOfNextProcess();
    // True the first time a file is seen.
    bool firstSighting(const std::wstring& path);

    std::vector<DWORD> processIds_;
    std::vector<std::wstring> programs_;
    std::size_t nextProgram_ = 0;
    std::size_t nextProcess_ = 0;
    std::vector<std::wstring> modules_;  // of the process being walked
    std::size_t nextModule_ = 0;
    std::set<std::wstring> seen_;        // upper-cased paths already given
};

}  // namespace cl
