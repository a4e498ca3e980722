/*
 * Checks the file list and the directory list against real folders made for each test. listFiles
 * is called without a list box and returns the names in order; TDirectoryListBox is watched
 * through its OnChange event. Both raise EInOutError for a folder that is not there.
 */
#include "classlib/controls/FileLists.h"

#include "classlib/runtime/Exceptions.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

using testing_support::TemporaryFolder;

namespace {

// Makes an empty file and sets the attributes once the handle is closed. A failed ASSERT leaves
// only this helper: the failure is recorded, but the calling test runs on.
void makeFile(const std::wstring& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
}

std::vector<std::string> names(const std::vector<cl::ShortString>& list)
{
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s.bytes());
    return out;
}

}  // namespace

TEST(FileList, HoldsPlainFilesByNameIgnoringLetterCase)
{
    TemporaryFolder cd;
    makeFile(cd.file(L"setup.exe"));
    makeFile(cd.file(L"README.TXT"), FILE_ATTRIBUTE_READONLY);
    makeFile(cd.file(L"Driver.dll"), FILE_ATTRIBUTE_ARCHIVE);
    makeFile(cd.file(L"_first.inf"));
    makeFile(cd.file(L"hidden.sys"), FILE_ATTRIBUTE_HIDDEN);
    makeFile(cd.file(L"system.drv"), FILE_ATTRIBUTE_SYSTEM);
    makeFile(cd.file(L".dotfile"));  // hidden by its name on a Unix file system
    ASSERT_TRUE(CreateDirectoryW(cd.file(L"SUB").c_str(), nullptr));

    // An underscore is 0x5F, after Z and before a, so comparing upper-cased names by character
    // code would put _first.inf last; it must come first. Hidden files, system files and folders
    // are missing from the list.
    std::vector<std::string> expected = {"_first.inf", "Driver.dll", "README.TXT", "setup.exe"};
    EXPECT_EQ(names(cl::TFileListBox::listFiles(cl::ShortString::fromWide(cd.path()))), expected);
    // The same with a trailing backslash.
    EXPECT_EQ(names(cl::TFileListBox::listFiles(cl::ShortString::fromWide(cd.path() + L"\\"))), expected);
}

TEST(FileList, OfAnEmptyFolderIsEmpty)
{
    TemporaryFolder cd;
    // A subfolder makes sure that empty means "no files" and not "no entries".
    ASSERT_TRUE(CreateDirectoryW(cd.file(L"only-folders").c_str(), nullptr));
    EXPECT_TRUE(cl::TFileListBox::listFiles(cl::ShortString::fromWide(cd.path())).empty());
}

TEST(FileList, OfAMissingFolderRaisesTheInputOutputError)
{
    TemporaryFolder cd;
    EXPECT_THROW(cl::TFileListBox::listFiles(cl::ShortString::fromWide(cd.file(L"NOTHERE"))), cl::EInOutError);
    // A path that exists but is a file must fail like a missing one, and so must an empty path.
    makeFile(cd.file(L"plain"));
    EXPECT_THROW(cl::TFileListBox::listFiles(cl::ShortString::fromWide(cd.file(L"plain"))), cl::EInOutError);
    EXPECT_THROW(cl::TFileListBox::listFiles(cl::ShortString()), cl::EInOutError);
}

TEST(DirectoryList, RunsItsChangeEventOnEverySettingAndRefusesAMissingFolder)
{
    TemporaryFolder cd;
    ASSERT_TRUE(CreateDirectoryW(cd.file(L"DISK1").c_str(), nullptr));
    cl::TDirectoryListBox list(nullptr);
    int changes = 0;
    list.OnChange = [&](cl::TObject*) { ++changes; };

    list.setDirectory(cl::ShortString::fromWide(cd.file(L"DISK1") + L"\\"));
    EXPECT_EQ(list.Directory().toWide(), cd.file(L"DISK1"));  // no trailing backslash
    list.setDirectory(cl::ShortString::fromWide(cd.file(L"DISK1")));
    EXPECT_EQ(changes, 2);  // the same folder again still lists it anew

    // A refused folder must change nothing: the event does not run and the earlier folder stays
    // set.
    EXPECT_THROW(list.setDirectory(cl::ShortString::fromWide(cd.file(L"DISK2"))), cl::EInOutError);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.Directory().toWide(), cd.file(L"DISK1"));
}
