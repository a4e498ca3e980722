// Where the tests find their fixtures and the built programs, as Windows
// paths on Wine's Z: drive (which maps the whole Unix file system).
#pragma once

#include <string>

namespace testing_support {

std::wstring windowsPath(const std::string& unixPath);
std::wstring sourceDir();  // tests/ in the source tree
std::wstring buildDir();   // the build tree

}  // namespace testing_support
