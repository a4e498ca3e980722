/*
 * Converts each path to wide text for one Windows call, answering with a bool or an exception; an
 * empty path fails before the system is asked.
 */
#include "classlib/runtime/FileRoutines.h"

#include "classlib/runtime/Exceptions.h"

#include <windows.h>

namespace cl {

bool FileExists(const ShortString& path)
{
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesW(path.toWide().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void MkDir(const ShortString& path)
{
    if (path.empty() || !CreateDirectoryW(path.toWide().c_str(), nullptr)) throw EInOutError();
}

}  // namespace cl
