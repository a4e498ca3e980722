// The floppy drives of the test environment behave like drives with real
// disks: removable, exact capacities, write protection, no disk.
#include "tests/support/Floppy.h"

#include <gtest/gtest.h>
#include <windows.h>

using testing_support::DiskFile;
using testing_support::Floppy;

namespace {

struct FreeSpace {
    bool ok = false;
    DWORD error = 0;
    unsigned long long freeBytes = 0;
    unsigned long long totalBytes = 0;
};

// The error code is read straight after the call, before another call can replace it. The sizes
// mean something only when ok is true.
FreeSpace freeSpaceOf(const std::wstring& root)
{
    FreeSpace s;
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    s.ok = GetDiskFreeSpaceW(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters) != FALSE;
    s.error = s.ok ? 0 : GetLastError();
    // 1ull comes first so that the whole product is worked out in 64 bits. With 512-byte sectors,
    // one to a cluster, 2880 clusters give 1474560 bytes.
    const unsigned long long cluster = 1ull * sectorsPerCluster * bytesPerSector;
    s.freeBytes = cluster * freeClusters;
    s.totalBytes = cluster * totalClusters;
    return s;
}

// CREATE_NEW makes a file that already exists a failure, so a success also proves that the name
// was free. The error is filled in only when the file can't be opened; a short write just returns
// false.
bool writeFile(const std::wstring& path, const std::string& data, DWORD* error = nullptr)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (error) *error = GetLastError();
        return false;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    CloseHandle(h);
    return ok && written == data.size();
}

class FloppyDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the tests of this fixture need no
        // check of their own.
        if (!Floppy::mountingPermitted()) GTEST_SKIP() << Floppy::whyNotPermitted();
    }
};

}  // namespace

TEST(FloppyDriveType, OnlyAAndBAreRemovableWithOrWithoutADisk)
{
    // No Floppy object here: the drives are empty as the environment leaves them.
    const DWORD drives = GetLogicalDrives();
    EXPECT_TRUE(drives & 1) << "A: is not listed";
    EXPECT_TRUE(drives & 2) << "B: is not listed";
    for (int i = 0; i < 26; ++i) {
        if (!(drives & (1u << i))) continue;
        wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', 0};
        const bool floppy = i < 2;
        // Compared as two truth values, so the check works both ways: a listed drive from C: on
        // fails if it is removable.
        EXPECT_EQ(GetDriveTypeW(root) == DRIVE_REMOVABLE, floppy) << static_cast<char>('A' + i) << ": has type "
                                                                 << GetDriveTypeW(root);
    }
}

TEST_F(FloppyDrive, BlankDisksHaveTheirExactCapacity)
{
    // Both drives, and disks changed in the same drive while the test runs.
    struct Case {
        char drive;
        unsigned kilobytes;
        unsigned long long bytes;
    };
    // The bytes are kilobytes times 1024, as in 1420 * 1024 = 1454080. Free and total are both
    // held to that figure, so nothing is taken off for the file system's own tables.
    const Case cases[] = {{'A', 1440, 1474560}, {'A', 720, 737280}, {'B', 1420, 1454080}, {'B', 1440, 1474560}};
    // Both objects outlive the loop, so the second disk in each drive goes in without an eject
    // before it.
    Floppy a('A'), b('B');
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.drive) + ": " + std::to_string(c.kilobytes) + "k");
        Floppy& floppy = c.drive == 'A' ? a : b;
        ASSERT_TRUE(floppy.insertBlank(c.kilobytes));
        FreeSpace s = freeSpaceOf(floppy.root());
        ASSERT_TRUE(s.ok) << "error " << s.error;
        EXPECT_EQ(s.freeBytes, c.bytes);
        EXPECT_EQ(s.totalBytes, c.bytes);
        ULARGE_INTEGER available{}, total{}, free{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(floppy.root().c_str(), &available, &total, &free));
        EXPECT_EQ(available.QuadPart, c.bytes);
        EXPECT_EQ(GetDriveTypeW(floppy.root().c_str()), static_cast<UINT>(DRIVE_REMOVABLE));
    }
}

TEST_F(FloppyDrive, EjectedDriveHasNoDisk)
{
    Floppy a('A');
    EXPECT_FALSE(a.hasDisk());
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(writeFile(L"A:\\LEFT.TXT", "x"));
    ASSERT_TRUE(a.eject());
    EXPECT_FALSE(a.hasDisk());
    FreeSpace s = freeSpaceOf(L"A:\\");
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(GetFileAttributesW(L"A:\\LEFT.TXT"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetDriveTypeW(L"A:\\"), static_cast<UINT>(DRIVE_REMOVABLE));
    // The next disk is a new one: nothing of the last is on it.
    ASSERT_TRUE(a.insertBlank(720));
    EXPECT_TRUE(a.files().empty());
}

TEST_F(FloppyDrive, WriteProtectedDiskRefusesNewFiles)
{
    Floppy b('B');
    ASSERT_TRUE(b.insertBlank(1440, true));
    DWORD error = 0;
    EXPECT_FALSE(writeFile(L"B:\\NEW.TXT", "data", &error));
    // Not ERROR_WRITE_PROTECT: a check for protection has to reckon with this code here.
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    FreeSpace s = freeSpaceOf(L"B:\\");
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.freeBytes, 1474560u);
}

TEST_F(FloppyDrive, ProtectingADiskKeepsItsFilesReadable)
{
    Floppy a('A');
    ASSERT_TRUE(a.insertBlank(1440));
    ASSERT_TRUE(writeFile(L"A:\\SETUP.INF", "[Version]\r\n"));
    ASSERT_TRUE(a.setWriteProtected(true));
    DWORD error = 0;
    EXPECT_FALSE(writeFile(L"A:\\MORE.TXT", "x", &error));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_EQ(a.files().size(), 1u);
    EXPECT_EQ(a.files()[0].contents, "[Version]\r\n");
    ASSERT_TRUE(a.setWriteProtected(false));
    // Since writeFile insists on a new file, this also shows that the refused attempt left no
    // empty MORE.TXT behind.
    EXPECT_TRUE(writeFile(L"A:\\MORE.TXT", "x"));
}

TEST_F(FloppyDrive, FilesOfTheDiskAreReadBackWithNamesContentsAndDates)
{
    Floppy a('A');
    ASSERT_TRUE(a.insertBlank(1440));
    // The length is given because the first byte is zero, where a plain C string would end. The
    // line end and Ctrl-Z are there to show up any text-mode translation.
    const std::string binary("\x00\x01\xff\r\n\x1a", 6);
    ASSERT_TRUE(writeFile(L"A:\\README.TXT", "read me"));
    ASSERT_TRUE(CreateDirectoryW(L"A:\\DISK1", nullptr));
    ASSERT_TRUE(writeFile(L"A:\\DISK1\\DATA.BIN", binary));

    // 1998-04-22 13:30:00 UTC, as a disk set made then would carry it.
    SYSTEMTIME when{1998, 4, 3, 22, 13, 30, 0, 0};
    FILETIME stamp{};
    ASSERT_TRUE(SystemTimeToFileTime(&when, &stamp));
    HANDLE h = CreateFileW(L"A:\\DISK1\\DATA.BIN", FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The date is set after the contents are written, as writing would stamp the file anew.
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &stamp));
    CloseHandle(h);

    std::vector<DiskFile> files = a.files();
    // The folder DISK1 is no entry of its own, only part of a name. DATA.BIN comes first although
    // it was written last, so the list doesn't follow the order of writing.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, L"DISK1\\DATA.BIN");
    EXPECT_EQ(files[0].contents, binary);
    EXPECT_EQ(CompareFileTime(&files[0].lastWrite, &stamp), 0);
    EXPECT_EQ(files[1].name, L"README.TXT");
    EXPECT_EQ(files[1].contents, "read me");
}
