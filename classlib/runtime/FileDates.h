// A file's date and time of last change, read from one open file and set on
// another through their handles. The whole Win32 time is carried, so a copy
// gets its source's time as exactly as its file system can hold it.
#pragma once

#include <windows.h>

namespace cl {

// False when the system cannot read it; `lastWrite` is then unchanged.
bool FileGetDate(HANDLE file, FILETIME& lastWrite);
// Sets the time of last change only; the handle needs write access.
bool FileSetDate(HANDLE file, const FILETIME& lastWrite);

}  // namespace cl
