// Library loads limited to the system folder, with a library planted where
// the usual search would find it: beside the program and in the current folder.
#include "classlib/runtime/SystemLibraries.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"

#include <windows.h>

#include <gtest/gtest.h>

using testing_support::TemporaryFolder;

TEST(SystemLibraries, APlantedLibraryIsNeverLoadedOnceTheSearchIsLimited)
{
    // The build puts PLANTED.DLL beside this test program; a copy goes into
    // the current folder.
    TemporaryFolder current;
    ASSERT_TRUE(CopyFileW(testing_support::programPath(L"PLANTED.DLL").c_str(), current.file(L"COPIED.DLL").c_str(),
                          FALSE));
    ASSERT_TRUE(SetCurrentDirectoryW(current.path().c_str()));
    for (const wchar_t* planted : {L"PLANTED.DLL", L"COPIED.DLL"}) {
        HMODULE found = LoadLibraryW(planted);
        ASSERT_NE(found, nullptr) << "the usual search finds " << testing_support::toUtf8(planted);
        FreeLibrary(found);
    }

    cl::LimitLibrarySearchToSystem();
    for (const wchar_t* planted : {L"PLANTED.DLL", L"COPIED.DLL"}) {
        SCOPED_TRACE(testing_support::toUtf8(planted));
        EXPECT_EQ(LoadLibraryW(planted), nullptr);
        EXPECT_EQ(cl::LoadSystemLibrary(planted), nullptr);
    }
    EXPECT_NE(cl::LoadSystemLibrary(L"shell32.dll"), nullptr) << "the system's own still load";
    SetCurrentDirectoryW(testing_support::binDir().c_str());
}
