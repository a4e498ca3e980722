// WATCH.exe RESULTS STOP CAPTION...: the window watcher of the start-up
// benchmark (tools/bench/bench-startup.sh). It looks for a newly shown top-level
// window with one of the captions every millisecond; for each one it
// appends to RESULTS (UTF-8) the line
//
//   <program's folder name>/<program file name>,<ms from its process's creation>,<peak KiB so far>
//
// and asks the window to close, so that the started program ends; once the
// window has left the screen (hidden or destroyed) it appends
//
//   <program's folder name>/<program file name>,gone,<ms from the close request>
//
// It runs until the file STOP exists. Paths are Windows paths.
#include <windows.h>
#include <mmsystem.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Closing {
    HWND window;
    std::wstring name;
    unsigned long long asked;  // system time of the close request
};

struct Watch {
    std::vector<std::wstring> captions;
    std::set<std::pair<DWORD, unsigned long long>> seen;  // process id and creation time
    std::vector<Closing> closing;
    FILE* results = nullptr;
};

unsigned long long ticks(const FILETIME& t)
{
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

void record(Watch& watch, HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
    if (!process) return;
    FILETIME now{}, created{}, exited{}, kernel{}, user{};
    GetSystemTimeAsFileTime(&now);
    if (GetProcessTimes(process, &created, &exited, &kernel, &user) && watch.seen.insert({id, ticks(created)}).second) {
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        GetProcessMemoryInfo(process, &memory, sizeof memory);
        wchar_t path[MAX_PATH * 2] = {};
        DWORD size = MAX_PATH * 2;
        QueryFullProcessImageNameW(process, 0, path, &size);
        // The folder too: copies of one program lie in folders of their own.
        std::wstring name = path;
        std::size_t file = name.find_last_of(L"\\/");
        std::size_t folder = file == std::wstring::npos || file == 0 ? std::wstring::npos
                                                                      : name.find_last_of(L"\\/", file - 1);
        name.erase(0, folder == std::wstring::npos ? 0 : folder + 1);
        if (folder != std::wstring::npos) name[file - folder - 1] = L'/';
        std::fprintf(watch.results, "%ls,%.1f,%lu\n", name.c_str(), (ticks(now) - ticks(created)) / 10000.0,
                     static_cast<unsigned long>(memory.PeakWorkingSetSize / 1024));
        std::fflush(watch.results);
        PostMessageW(window, WM_CLOSE, 0, 0);
        watch.closing.push_back({window, name, ticks(now)});
    }
    CloseHandle(process);
}

BOOL CALLBACK visit(HWND window, LPARAM param)
{
    auto& watch = *reinterpret_cast<Watch*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    for (const std::wstring& caption : watch.captions)
        if (caption == text) record(watch, window);
    return TRUE;
}

unsigned long long now()
{
    FILETIME t{};
    GetSystemTimeAsFileTime(&t);
    return ticks(t);
}

void noteGoneWindows(Watch& watch)
{
    for (auto it = watch.closing.begin(); it != watch.closing.end();) {
        if (IsWindow(it->window) && IsWindowVisible(it->window)) {
            ++it;
            continue;
        }
        std::fprintf(watch.results, "%ls,gone,%.1f\n", it->name.c_str(), (now() - it->asked) / 10000.0);
        std::fflush(watch.results);
        it = watch.closing.erase(it);
    }
}

}  // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 4) {
        std::fprintf(stderr, "usage: WATCH RESULTS STOP CAPTION...\n");
        return 2;
    }
    Watch watch;
    watch.results = _wfopen(argv[1], L"a");
    if (!watch.results) {
        std::fprintf(stderr, "WATCH: cannot write %ls\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) watch.captions.push_back(argv[i]);
    timeBeginPeriod(1);
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES) {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&watch));
        noteGoneWindows(watch);
        Sleep(1);
    }
    timeEndPeriod(1);
    std::fclose(watch.results);
    return 0;
}
