// Where the tests find their fixtures and the built programs, as Windows
// paths on Wine's Z: drive (which maps the whole Unix file system).
#pragma once

#include <string>

namespace testing_support {

std::wstring windowsPath(const std::string& unixPath);
std::wstring sourceDir();  // tests/ in the source tree
std::wstring buildDir();   // the build tree
std::wstring binDir();     // the built programs, <build>\bin
std::wstring programPath(const std::wstring& fileName);  // <build>\bin\<fileName>

// The same places as Unix paths, for commands run through HostShell.
std::string unixBuildDir();

// UTF-16 <-> UTF-8, for what crosses to the Unix side.
std::string toUtf8(const std::wstring& text);
std::wstring fromUtf8(const std::string& text);

}  // namespace testing_support
