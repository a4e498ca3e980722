// The floppy drives A: and B: of the test environment. Wine maps each drive
// to a folder, <build>/floppy/a or b: no folder is a drive with no disk, a
// tmpfs mounted there is a disk of an exact size (whole 4 KiB pages: 1440k
// gives 1,474,560 bytes free, 720k 737,280), mounted read-only it is a
// write-protected disk.
//
// Mounting needs root. Tests check mountingPermitted() first:
//     if (!Floppy::mountingPermitted()) GTEST_SKIP() << Floppy::whyNotPermitted();
// Tests that use a drive hold the ctest lock "floppy" (add_test_program).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

struct DiskFile {
    std::wstring name;     // from the disk's root, folders joined by '\'
    std::string contents;
    FILETIME lastWrite{};
};

class Floppy {
public:
    // `drive` is 'A' or 'B'. The drive starts with no disk, and is left with
    // none when the object goes.
    explicit Floppy(char drive);
    ~Floppy();
    Floppy(const Floppy&) = delete;
    Floppy& operator=(const Floppy&) = delete;

    static bool mountingPermitted();
    static std::string whyNotPermitted();

    // An empty disk of `kilobytes` capacity in the drive (ejecting what was in it).
    ::testing::AssertionResult insertBlank(unsigned kilobytes, bool writeProtected = false);
    // Switches the write protection of the disk in the drive (its files stay).
    ::testing::AssertionResult setWriteProtected(bool writeProtected);
    ::testing::AssertionResult eject();
    bool hasDisk() const;

    // Every file on the disk, sorted by name; folders are not listed.
    std::vector<DiskFile> files() const;

    std::wstring root() const;         // L"A:\\"
    std::string unixFolder() const;    // <build>/floppy/a
    std::wstring hostFolder() const;   // the same folder through Z:

private:
    char drive_;
};

}  // namespace testing_support
