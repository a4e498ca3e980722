/*
 * Carries only the last-write time; the null arguments leave creation and access times out of both
 * calls.
 */
#include "classlib/runtime/FileDates.h"

namespace cl {

bool FileGetDate(HANDLE file, FILETIME& lastWrite)
{
    FILETIME got{};
    if (!GetFileTime(file, nullptr, nullptr, &got)) return false;
    lastWrite = got;
    return true;
}

bool FileSetDate(HANDLE file, const FILETIME& lastWrite)
{
    return SetFileTime(file, nullptr, nullptr, &lastWrite) != FALSE;
}

}  // namespace cl
