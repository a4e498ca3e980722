// Starting another program the way the programs always have: a command line
// that names the program and its arguments, a show command, and a result
// above 31 for a start, else an error code (2 file not found, 3 path not
// found, 11 not a program, 0 out of resources, ...). Nobody waits for the
// started program.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <windows.h>

#include <string>

namespace cl {

// A program without a directory is found by the system's program search,
// which looks beside this program first. A program that needs elevation is
// started through the shell, which asks the user as installers do; the
// shell's library is loaded from the system folder for that start only.
unsigned ExecProgram(const std::wstring& commandLine, int show);
unsigned ExecProgram(const ShortString& commandLine, int show);

// For tests: the system's process start fails with this error (such as
// ERROR_ELEVATION_REQUIRED) instead of starting anything; 0 restores it.
void overrideProcessStartError(DWORD error);

// The command line for a program path and its arguments, with the path
// quoted: unquoted, a path with blanks can start a different program.
std::wstring QuotedCommand(const std::wstring& programPath, const std::wstring& arguments);

}  // namespace cl
