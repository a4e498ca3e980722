/*
 * Builds the test paths from two directories fixed at compile time, and converts text between
 * UTF-16 and UTF-8.
 */
#include "tests/support/TestPaths.h"

#include <windows.h>

namespace testing_support {

// Needs an absolute path: /home/a becomes Z:\home\a, while a relative one would give Z:a, which
// depends on the drive's current folder.
std::wstring windowsPath(const std::string& unixPath)
{
    std::wstring out = L"Z:";
    for (wchar_t c : fromUtf8(unixPath)) out += (c == L'/') ? L'\\' : c;
    return out;
}

std::wstring sourceDir() { return windowsPath(TEST_SOURCE_DIR); }
std::wstring buildDir() { return windowsPath(TEST_BUILD_DIR); }
std::wstring binDir() { return buildDir() + L"\\bin"; }
std::wstring programPath(const std::wstring& fileName) { return binDir() + L"\\" + fileName; }

std::string unixBuildDir() { return TEST_BUILD_DIR; }

std::string toUtf8(const std::wstring& text)
{
    if (text.empty()) return {};
    // The first call only measures. As the length is passed explicitly, n includes no terminator.
    // Empty text returned earlier because the function rejects a length of 0.
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring fromUtf8(const std::string& text)
{
    if (text.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

}  // namespace testing_support
