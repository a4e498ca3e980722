/*
 * Checks that a file's time of last change passes from one open handle to another without
 * rounding. The test stamps a source file, reads the stamp through a new stream, sets it on a copy
 * and then asks Windows for the copy's time by path.
 */
#include "classlib/runtime/FileDates.h"

#include "classlib/runtime/FileStream.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using cl::ShortString;
using cl::TFileStream;

namespace {

// The 0 is the day of the week, which SystemTimeToFileTime ignores.
FILETIME at(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD milliseconds)
{
    SYSTEMTIME when{year, month, 0, day, hour, minute, second, milliseconds};
    FILETIME stamp{};
    SystemTimeToFileTime(&when, &stamp);
    return stamp;
}

bool operator==(const FILETIME& a, const FILETIME& b)
{
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

}  // namespace

TEST(FileDates, TheTimeOfLastChangeGoesFromOneHandleToAnotherWhole)
{
    testing_support::TemporaryFolder folder;
    const ShortString source = ShortString::fromWide(folder.file(L"source.drv"));
    const ShortString copy = ShortString::fromWide(folder.file(L"copy.drv"));
    { TFileStream s(source, cl::fmCreate); s.WriteBuffer("driver", 6); }
    { TFileStream c(copy, cl::fmCreate); }

    // An odd second with a fraction, and a date DOS could not hold.
    for (const FILETIME& stamp : {at(1998, 4, 22, 13, 30, 1, 500), at(1975, 1, 2, 3, 4, 5, 0)}) {
        {
            // The block closes this stream before the file is opened again, since fmOpenWrite
            // without a sharing mode keeps others out.
            TFileStream s(source, cl::fmOpenWrite);
            ASSERT_TRUE(cl::FileSetDate(s.Handle(), stamp));
        }
        TFileStream from(source, cl::fmOpenRead | cl::fmShareDenyWrite);
        FILETIME got{};
        ASSERT_TRUE(cl::FileGetDate(from.Handle(), got));
        EXPECT_TRUE(got == stamp);
        {
            TFileStream to(copy, cl::fmOpenWrite);
            ASSERT_TRUE(cl::FileSetDate(to.Handle(), got));
        }
        // Asked only after the writing handle is closed, so this is the time that stays on the
        // file.
        WIN32_FILE_ATTRIBUTE_DATA data{};
        ASSERT_TRUE(GetFileAttributesExW(copy.toWide().c_str(), GetFileExInfoStandard, &data));
        EXPECT_TRUE(data.ftLastWriteTime == stamp);
    }

    // No file: nothing read.
    FILETIME untouched{7, 7};
    // The sevens are markers: a failed call must leave the caller's value alone.
    EXPECT_FALSE(cl::FileGetDate(INVALID_HANDLE_VALUE, untouched));
    EXPECT_EQ(untouched.dwLowDateTime, 7u);
}
