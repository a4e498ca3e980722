// The three floppy tests on real disks of exact sizes in drive A: and B:.
#include "flopkit/DiskTools.h"
#include "tests/support/flopkit/FlopkitTexts.h"

#include "tests/support/Floppy.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

using testing_support::DiskFile;
using testing_support::Floppy;
using flopkit_tests::currentErrorMode;

namespace {

// What the three tests say of a drive, each leaving the error mode as it was.
struct Verdict {
    bool ready, writable;
    // Free bytes, or -1 when the drive has no disk.
    std::int32_t free;
};
// Runs the three tests in turn on one drive. The error mode starts with two flags set instead of
// 0, so a test that merely cleared it on leaving would be caught too.
Verdict testDrive(char letter)
{
    const UINT before = SEM_NOGPFAULTERRORBOX | SEM_NOALIGNMENTFAULTEXCEPT;
    SetErrorMode(before);
    Verdict v{IsDiskReady(letter), false, 0};
    EXPECT_EQ(currentErrorMode(), before) << "after the ready test";
    // A separate statement, so that the mode can be checked between the ready test and the write
    // test.
    v.writable = IsDiskWritable(letter);
    EXPECT_EQ(currentErrorMode(), before) << "after the write test";
    v.free = DriveFreeBytes(letter);
    SetErrorMode(0);
    return v;
}

bool writeFile(const std::wstring& path, const std::string& data)
{
    // Binary mode keeps line ends as they are, so the file has exactly the bytes of data.
    std::ofstream out(path.c_str(), std::ios::binary);
    out << data;
    return out.good();
}

// Skips its tests where disks can't be mounted, before any of them touches a drive.
class FloppyTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Floppy::mountingPermitted()) GTEST_SKIP() << Floppy::whyNotPermitted();
    }
};

}  // namespace

// A blank disk must report its whole size as free, for instance 1440 * 1024 = 1,474,560. A
// write-protected one is ready and reports the same, but isn't writable.
TEST_F(FloppyTests, EveryKindOfDiskInBothDrives)
{
    struct Case {
        const char* what;
        char drive;
        unsigned kilobytes;  // 0: no disk
        bool writeProtected;
        Verdict verdict;
    };
    const Case cases[] = {
        {"no disk", 'A', 0, false, {false, false, -1}},
        {"1.44 MB", 'A', 1440, false, {true, true, 1474560}},
        {"write-protected", 'A', 1440, true, {true, false, 1474560}},
        {"720 KB", 'B', 720, false, {true, true, 737280}},
        {"1.2 MB", 'B', 1200, false, {true, true, 1228800}},
        {"no disk in B:", 'B', 0, false, {false, false, -1}},
    };
    Floppy a('A'), b('B');
    // The rows build on each other: the disk stays in its drive until a later row replaces or
    // ejects it, as the last one does with the 1.2 MB disk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Floppy& floppy = c.drive == 'A' ? a : b;
        if (c.kilobytes) ASSERT_TRUE(floppy.insertBlank(c.kilobytes, c.writeProtected));
        else ASSERT_TRUE(floppy.eject());
        const Verdict v = testDrive(c.drive);
        EXPECT_EQ(v.ready, c.verdict.ready);
        EXPECT_EQ(v.writable, c.verdict.writable);
        EXPECT_EQ(v.free, c.verdict.free);
        if (c.kilobytes) EXPECT_TRUE(floppy.files().empty()) << "the probe is gone again";
    }
}

TEST_F(FloppyTests, TheWriteTestTouchesNoFileOfTheDisk)
{
    Floppy a('A');
    ASSERT_TRUE(a.insertBlank(1440));
    // The old probe name "e" taken by a user's file, the next by a folder.
    ASSERT_TRUE(writeFile(L"A:\\E", "the user's own file"));
    ASSERT_TRUE(CreateDirectoryW(L"A:\\e1", nullptr));
    ASSERT_TRUE(writeFile(L"A:\\e1\\KEEP.TXT", "kept"));
    // Taken once the setup is complete, so any difference found later comes from the write test.
    const std::vector<DiskFile> before = a.files();

    EXPECT_TRUE(IsDiskWritable('A'));
    const std::vector<DiskFile> after = a.files();
    // Asserted before the loop, which uses the same index in both lists.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].contents, before[i].contents);
        EXPECT_EQ(CompareFileTime(&after[i].lastWrite, &before[i].lastWrite), 0);
    }
    WIN32_FIND_DATAW found;
    // Counts the root's entries directly, so that folders are included as well as files.
    HANDLE search = FindFirstFileW(L"A:\\*", &found);
    int entries = 0;
    do {
        if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..") ++entries;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The two are the file E and the folder e1.
    EXPECT_EQ(entries, 2) << "no probe left in the root";
}

// When no free name is left, the test must answer no instead of overwriting a file to find out.
TEST_F(FloppyTests, ARootWhoseEveryProbeNameIsTakenIsNotTakenForWritable)
{
    Floppy a('A');
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(writeFile(L"A:\\e", "0"));
    // Together with "e" this takes 256 names, e1 to e255 being the rest. Each file holds its own
    // number, so e17 contains "17".
    for (int n = 1; n < 256; ++n) ASSERT_TRUE(writeFile(L"A:\\e" + std::to_wstring(n), std::to_string(n)));
    EXPECT_FALSE(IsDiskWritable('A'));
    const std::vector<DiskFile> files = a.files();
    ASSERT_EQ(files.size(), 256u);
    // The number is the name without its first letter, so a probe written over any file would show
    // up here.
    for (const DiskFile& f : files) EXPECT_EQ(f.contents, f.name == L"e" ? "0" : testing_support::toUtf8(f.name.substr(1)));
}

TEST_F(FloppyTests, FreeBytesFollowWhatIsWritten)
{
    Floppy a('A');
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(writeFile(L"A:\\DATA.BIN", std::string(100000, 'd')));
    // tmpfs counts whole 4 KiB pages.
    EXPECT_EQ(DriveFreeBytes('A'), 1474560 - 102400);
    EXPECT_TRUE(IsDiskReady('A'));
}
