// A new empty folder for one test, under <build>\test-tmp, removed with all
// its contents when the object goes.
#pragma once

#include <string>

namespace testing_support {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::wstring& path() const { return path_; }         // Windows path, no trailing '\'
    std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }
    const std::string& unixPath() const { return unixPath_; }  // the same folder for HostShell

private:
    std::string unixPath_;
    std::wstring path_;
};

// Deletes a folder and everything in it; read-only files too.
bool removeFolderTree(const std::wstring& folder);

}  // namespace testing_support
