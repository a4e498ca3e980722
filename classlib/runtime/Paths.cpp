/*
 * Cuts paths just behind their last separator, and finds this program's own path. The two Extract
 * functions share one scan, so folder and name joined always give the path back. ProgramFolder
 * builds on ProgramFilePath and so follows an override too.
 */
#include "classlib/runtime/Paths.h"

#include <windows.h>

namespace cl {

namespace {

// Returns the index after the last separator, 0 when there is none: "C:\dir\a.txt" gives 7, which
// splits it into "C:\dir\" and "a.txt".
std::size_t afterLastSeparator(const ShortString& path)
{
    std::size_t cut = 0;
    for (std::size_t i = 0; i < path.length();) {
        unsigned char c = path[i];
        // A lead byte without a byte after it is stepped over as a single one.
        if (isLeadByte(path.codePage(), c) && i + 1 < path.length()) {
            i += 2;
            continue;
        }
        ++i;
        if (c == '\\' || c == ':') cut = i;
    }
    return cut;
}

}  // namespace

ShortString ExtractFilePath(const ShortString& path)
{
    return path.substr(0, afterLastSeparator(path));
}

ShortString ExtractFileName(const ShortString& path)
{
    return path.substr(afterLastSeparator(path));
}

namespace {
std::wstring& programFilePathOverride()
{
    static std::wstring path;
    return path;
}
}  // namespace

void overrideProgramFilePath(const std::wstring& path) { programFilePathOverride() = path; }

std::wstring ProgramFilePath()
{
    if (!programFilePathOverride().empty()) return programFilePathOverride();
    // Long path names exceed MAX_PATH; a result that fills the buffer may
    // have been cut, so try again with a bigger one.
    constexpr std::size_t longestPath = 32768;
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        // The buffer doubles from 260 up to 33280, which exceeds longestPath; at that size the
        // result is taken even if it fills the buffer, so the loop ends.
        if (n < buffer.size() || buffer.size() > longestPath) {
            buffer.resize(n);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring ProgramFolder()
{
    std::wstring path = ProgramFilePath();
    // Without a separator, npos + 1 wraps to 0 and the folder is empty.
    return path.substr(0, path.find_last_of(L"\\:") + 1);
}

}  // namespace cl
