/*
 * Makes a uniquely named folder per object and deletes whole folder trees. The process id keeps
 * parallel test processes apart, and the counter keeps apart the objects within one process.
 */
#include "tests/support/TemporaryFolder.h"

#include "tests/support/TestPaths.h"

#include <windows.h>

#include <atomic>

namespace testing_support {

TemporaryFolder::TemporaryFolder()
{
    static std::atomic<unsigned> counter{0};
    const std::string root = unixBuildDir() + "/test-tmp";
    CreateDirectoryW(windowsPath(root).c_str(), nullptr);
    for (;;) {
        unixPath_ = root + "/" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
        path_ = windowsPath(unixPath_);
        // A name left over from an earlier process with the same id only moves the counter on:
        // after 1234-1 comes 1234-2.
        if (CreateDirectoryW(path_.c_str(), nullptr) || GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

TemporaryFolder::~TemporaryFolder() { removeFolderTree(path_); }

bool removeFolderTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses read-only files, so the attribute is cleared first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeFolderTree(path);
            else DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Fails if anything inside could not be deleted, so this result covers the contents too.
    return RemoveDirectoryW(folder.c_str()) != FALSE;
}

}  // namespace testing_support
