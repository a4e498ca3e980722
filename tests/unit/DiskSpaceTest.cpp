#include "classlib/runtime/DiskSpace.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(DiskSpace, ByteCountsAreReckonedIn64BitsAndSaturated)
{
    struct Case {
        std::uint32_t sectors, bytes, clusters;
        std::int32_t result;
    };
    const Case cases[] = {
        {1, 512, 2847, 1457664},                 // a 1.44 MB floppy's free clusters
        {2, 512, 713, 730112},                   // a 720 KB one
        {8, 512, 0, 0},
        {0, 512, 1000, 0},
        {1, 1, 2147483647u, 2147483647},         // the largest count that fits
        {1, 1, 2147483648u, 2147483647},
        {8, 512, 524288, 2147483647},            // exactly 2 GiB, one past the limit
        {64, 512, 0xFFFFFFFFu, 2147483647},      // wraps to a small value in 32 bits
        {0xFFFFFFFFu, 0xFFFFFFFFu, 2, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sectors << " x " << c.bytes << " x " << c.clusters);
        EXPECT_EQ(cl::SaturatedByteCount(c.sectors, c.bytes, c.clusters), c.result);
    }
}

TEST(DiskSpace, DriveNumbersOutsideAToZFailWithoutAskingTheSystem)
{
    // 0 would be the current drive, and an empty root names it on Win32.
    for (int drive : {0, -1, -64, 27, 33, 1000}) {
        SCOPED_TRACE(drive);
        cl::DiskSpaceInfo info{1, 2, 3, 4};
        EXPECT_FALSE(cl::GetDiskSpace(drive, info));
        EXPECT_EQ(info.totalClusters, 4u) << "untouched";
        EXPECT_EQ(cl::DiskFree(drive), -1);
        EXPECT_EQ(cl::DiskSize(drive), -1);
    }
}

TEST(DiskSpace, AReadableDriveGivesItsGeometry)
{
    // C: is the Wine prefix's own drive: always there.
    cl::DiskSpaceInfo info;
    ASSERT_TRUE(cl::GetDiskSpace(3, info));
    EXPECT_GT(info.bytesPerSector, 0u);
    EXPECT_GE(info.totalClusters, info.freeClusters);
    EXPECT_EQ(cl::DiskSize(3), cl::SaturatedByteCount(info.sectorsPerCluster, info.bytesPerSector,
                                                      info.totalClusters));
    EXPECT_GE(cl::DiskFree(3), 0);
}
