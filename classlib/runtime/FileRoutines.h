// The run time's file and folder routines that take a path.
#pragma once

#include "classlib/runtime/ShortString.h"

namespace cl {

// Whether a plain file of that path exists; a folder never counts.
bool FileExists(const ShortString& path);
// Makes one folder (its parent must exist); EInOutError when it cannot,
// also when the folder is there already.
void MkDir(const ShortString& path);

}  // namespace cl
