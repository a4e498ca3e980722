// NETCOPY.EXE SOURCE DEST: the yardstick of tools/bench/bench-copy.sh. It copies
// the plain files of the folder SOURCE into the folder DEST the plainest way
// Win32 offers, CopyFileW, and gives each copy its source's date through
// handles with SetFileTime, as FLOPKIT.EXE does. It prints the time of the
// listing and the copy loop alone, without the start of the process or of
// Wine: "netcopy <ms> ms". Exit code 0 when every file was copied.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool copyDate(const std::wstring& from, const std::wstring& to)
{
    HANDLE source = CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (source == INVALID_HANDLE_VALUE) return false;
    HANDLE dest = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME written{};
    const bool done = dest != INVALID_HANDLE_VALUE && GetFileTime(source, nullptr, nullptr, &written) &&
                      SetFileTime(dest, nullptr, nullptr, &written);
    if (dest != INVALID_HANDLE_VALUE) CloseHandle(dest);
    CloseHandle(source);
    return done;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: NETCOPY SOURCE DEST\n");
        return 2;
    }
    const std::wstring source = std::wstring(argv[1]) + L"\\", dest = std::wstring(argv[2]) + L"\\";

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((source + L"*.*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return 1;
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            names.push_back(found.cFileName);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    for (const std::wstring& name : names) {
        if (!CopyFileW((source + name).c_str(), (dest + name).c_str(), FALSE) ||
            !copyDate(source + name, dest + name)) {
            std::fprintf(stderr, "NETCOPY: cannot copy %ls\n", name.c_str());
            return 1;
        }
    }
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::printf("netcopy %.1f ms\n", took.count() / 1000.0);
    return 0;
}
