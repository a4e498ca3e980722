// Driver files in a fixture CD folder, each with a date of its own, and the
// check that a floppy holds exact copies of the expected ones.
#pragma once

#include "tests/support/Floppy.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

class DriverCd {
public:
    // `folder`: an existing folder (Windows path) that plays the CD.
    explicit DriverCd(std::wstring folder);

    std::wstring path(const std::wstring& name) const { return folder_ + L"\\" + name; }

    // A file under the folder (its folders made as needed), with a date one
    // minute and one second after the previous file's, and the attributes
    // given (FILE_ATTRIBUTE_HIDDEN, _SYSTEM, _READONLY...).
    void addFile(const std::wstring& name, const std::string& data, DWORD attributes = 0);
    void addFolder(const std::wstring& name);
    // `count` files named <prefix>NN.<extension> of mixed sizes (a few bytes
    // to some tens of kilobytes, as a driver set has them) that take about
    // `totalBytes`; returns their names.
    std::vector<std::wstring> addDriverFiles(const std::wstring& folder, const std::wstring& prefix, int count,
                                             std::size_t totalBytes);

    FILETIME dateOf(const std::wstring& name) const;
    std::string contentsOf(const std::wstring& name) const;

    // The disk holds exactly these files, each a copy of `sourceFolder` +
    // "\" + its name with the same contents and date and no attribute but
    // the archive bit.
    ::testing::AssertionResult holdsCopies(const Floppy& floppy, const std::wstring& sourceFolder,
                                           const std::vector<std::wstring>& names) const;

private:
    std::wstring folder_;
    int filesAdded_ = 0;
};

// A data pattern that differs from file to file.
std::string filePattern(std::size_t size, unsigned seed);

}  // namespace testing_support
