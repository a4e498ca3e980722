// The disk-space service of DOS over Win32: a drive's geometry and its free
// and total bytes, the drive given by number with 1 for A:.
#pragma once

#include <cstdint>

namespace cl {

struct DiskSpaceInfo {
    std::uint32_t sectorsPerCluster = 0;
    std::uint32_t bytesPerSector = 0;
    std::uint32_t freeClusters = 0;
    std::uint32_t totalClusters = 0;
};

// GetDiskFreeSpace of the drive's root. False when the system cannot read
// the drive (no disk, no such drive), and for a number outside 1 to 26
// without asking the system: there is no current-drive number, since an
// empty root would name the current drive on Win32.
bool GetDiskSpace(int drive, DiskSpaceInfo& info);

// Sectors per cluster x bytes per sector x clusters, reckoned in 64 bits and
// saturated at 2,147,483,647, so that a large drive never wraps round into a
// small or negative count.
std::int32_t SaturatedByteCount(std::uint32_t sectorsPerCluster, std::uint32_t bytesPerSector,
                                std::uint32_t clusters);

// The drive's free and total bytes, saturated as above; -1 when
// GetDiskSpace fails.
std::int32_t DiskFree(int drive);
std::int32_t DiskSize(int drive);

}  // namespace cl
