// Splitting paths into folder and file name. A double-byte character's trail
// byte (by the path's code page) is never taken for a separator, so a
// Shift-JIS folder name ending in 0x5C keeps its last character.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <string>

namespace cl {

// Up to and including the last '\' or ':'; empty when there is neither.
ShortString ExtractFilePath(const ShortString& path);
// What follows the last '\' or ':'; the whole path when there is neither.
ShortString ExtractFileName(const ShortString& path);

// The full path of this program's file, however long.
std::wstring ProgramFilePath();
// The folder of this program's file: its path up to and including the last
// '\' or ':'.
std::wstring ProgramFolder();
// For tests: the path ProgramFilePath reports instead; empty restores it.
void overrideProgramFilePath(const std::wstring& path);

}  // namespace cl
