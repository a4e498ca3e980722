// The program's arguments, split the way the programs expect: at every run of
// blanks and control characters, with no quoting.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <string_view>
#include <vector>

namespace cl {

// The program's own path at the head of a Win32 command line is skipped (it
// may be quoted, with blanks inside the quotes); the rest is split at every
// run of characters with codes 1 to 32. Quotation marks in the rest are
// ordinary characters. Arguments are in CodePage::System.
std::vector<ShortString> SplitCommandTail(std::wstring_view commandLine);

// The arguments of this process.
std::vector<ShortString> CommandLineArguments();
// For tests: the whole command line (program path first) that
// CommandLineArguments splits instead of the process's own; empty restores it.
void overrideCommandLine(const std::wstring& commandLine);

}  // namespace cl
