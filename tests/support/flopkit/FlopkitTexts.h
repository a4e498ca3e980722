// What the utility's copy tests share: the English texts of the disk screens
// and of the floppy tests, INF files for a set of disks, and the system's
// error mode as it stands.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace flopkit_tests {

inline const std::wstring SelectDriveText = L"Select a destination floppy drive to copy to.";
inline const std::wstring CopyingText = L"Copying in progress. Please wait.";
inline const std::wstring NoDiskText =
    L"Make sure that the floppy disk is inserted in the floppy drive, and verify that the disk has been formatted.";
inline const std::wstring WriteProtectText = L"Floppy disk may be write-protected.";
inline const std::wstring NotEmptyText =
    L"The diskette contains data . Insert a formatted floppy disk that contains no data and click on Copy.";

// The English insert-disk message.
inline std::wstring insertDiskText(int disk, const std::wstring& drive = L"A:",
                                   const std::wstring& printer = L"KAVRO PRINTER")
{
    return printer + L" Driver Disk Duplication. Insert the destination Disk " + std::to_wstring(disk) +
           L" into floppy drive " + drive + L" and Select Copy.";
}

// An INF of printer KAVRO PRINTER without locks or printer list whose
// section EN has these DIR values, disk 1 first.
inline std::string infForDisks(const std::vector<std::string>& dirs, const std::string& fdSize = "FREE")
{
    std::string inf = "[Printer]\r\nName=KAVRO PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=" + fdSize +
                      "\r\n[Multi]\r\nLIST=0\r\n[EN]\r\nDisks=" + std::to_string(dirs.size()) + "\r\n";
    for (std::size_t i = 0; i < dirs.size(); ++i) inf += "DIR" + std::to_string(i + 1) + "=" + dirs[i] + "\r\n";
    return inf;
}

inline UINT currentErrorMode()
{
    const UINT mode = SetErrorMode(0);
    SetErrorMode(mode);
    return mode;
}

}  // namespace flopkit_tests
