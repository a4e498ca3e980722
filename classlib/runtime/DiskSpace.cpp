/*
 * Asks Windows for a drive's cluster figures and turns them into byte counts that fit a signed
 * 32-bit integer. DiskFree and DiskSize differ only in which cluster count they multiply.
 */
#include "classlib/runtime/DiskSpace.h"

#include <windows.h>

#include <limits>

namespace cl {

bool GetDiskSpace(int drive, DiskSpaceInfo& info)
{
    if (drive < 1 || drive > 26) return false;
    const wchar_t root[] = {static_cast<wchar_t>(L'A' + drive - 1), L':', L'\\', 0};
    DWORD sectors = 0, bytes = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpaceW(root, &sectors, &bytes, &freeClusters, &totalClusters)) return false;
    // Written only on success, so a failed call leaves the caller's values alone.
    info = {sectors, bytes, freeClusters, totalClusters};
    return true;
}

std::int32_t SaturatedByteCount(std::uint32_t sectorsPerCluster, std::uint32_t bytesPerSector,
                                std::uint32_t clusters)
{
    constexpr std::uint64_t limit = std::numeric_limits<std::int32_t>::max();
    // The first product fits 64 bits; the second is checked before it is taken.
    const std::uint64_t cluster = std::uint64_t{sectorsPerCluster} * bytesPerSector;
    // Dividing avoids an overflowing product. With clusters of 4096 bytes the quotient is 524287,
    // so 524288 clusters saturate. A cluster size of 0 skips the division and gives 0.
    if (cluster != 0 && clusters > limit / cluster) return static_cast<std::int32_t>(limit);
    return static_cast<std::int32_t>(cluster * clusters);
}

std::int32_t DiskFree(int drive)
{
    DiskSpaceInfo info;
    if (!GetDiskSpace(drive, info)) return -1;
    return SaturatedByteCount(info.sectorsPerCluster, info.bytesPerSector, info.freeClusters);
}

std::int32_t DiskSize(int drive)
{
    DiskSpaceInfo info;
    if (!GetDiskSpace(drive, info)) return -1;
    return SaturatedByteCount(info.sectorsPerCluster, info.bytesPerSector, info.totalClusters);
}

}  // namespace cl
