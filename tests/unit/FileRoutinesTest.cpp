/*
 * Checks FileExists and MkDir in a real temporary folder. FileExists answers false alike for a
 * folder, a missing file and an empty name, while MkDir reports failure by raising EInOutError.
 * The files are made with direct Windows calls, so the library's own streams play no part.
 */
#include "classlib/runtime/FileRoutines.h"

#include "classlib/runtime/Exceptions.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

using cl::ShortString;

TEST(FileRoutines, FileExistsOnlyForPlainFiles)
{
    testing_support::TemporaryFolder folder;
    CloseHandle(CreateFileW(folder.file(L"a.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    CloseHandle(CreateFileW(folder.file(L"ro.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_READONLY, nullptr));
    CreateDirectoryW(folder.file(L"SUB").c_str(), nullptr);

    EXPECT_TRUE(cl::FileExists(ShortString::fromWide(folder.file(L"a.txt"))));
    EXPECT_TRUE(cl::FileExists(ShortString::fromWide(folder.file(L"A.TXT")))) << "letter case ignored";
    EXPECT_TRUE(cl::FileExists(ShortString::fromWide(folder.file(L"ro.txt"))));
    EXPECT_FALSE(cl::FileExists(ShortString::fromWide(folder.file(L"SUB"))));
    EXPECT_FALSE(cl::FileExists(ShortString::fromWide(folder.file(L"missing"))));
    EXPECT_FALSE(cl::FileExists(ShortString()));
    // Windows does not delete a read-only file, so the attribute is cleared to let the folder be
    // emptied.
    SetFileAttributesW(folder.file(L"ro.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileRoutines, MkDirMakesOneFolderOrRaises)
{
    testing_support::TemporaryFolder folder;
    const ShortString sub = ShortString::fromWide(folder.file(L"SUB"));
    cl::MkDir(sub);
    const DWORD attributes = GetFileAttributesW(sub.toWide().c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);

    // Three ways to fail: the folder made above already exists, the parent NO is missing and is
    // not made along the way, and the name is empty.
    for (const ShortString& bad : {sub, ShortString::fromWide(folder.file(L"NO\\SUB")), ShortString()}) {
        SCOPED_TRACE(bad.c_str());
        EXPECT_THROW(cl::MkDir(bad), cl::EInOutError);
    }
}
