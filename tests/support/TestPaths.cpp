#include "TestPaths.h"

namespace testing_support {

std::wstring windowsPath(const std::string& unixPath)
{
    std::wstring out = L"Z:";
    for (char c : unixPath) out += (c == '/') ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return out;
}

std::wstring sourceDir() { return windowsPath(TEST_SOURCE_DIR); }
std::wstring buildDir() { return windowsPath(TEST_BUILD_DIR); }

}  // namespace testing_support
