/*
 * Starts programs and reports the outcome as one number: 33 for success, a smaller code for a
 * known failure, 0 for others. ExecProgram tries CreateProcessW first and goes through the shell
 * only when Windows says the program needs elevation. The shell wants program and arguments apart,
 * so splitCommand divides the line for that path alone. No start waits for the new process to end.
 */
#include "classlib/runtime/ProgramStart.h"

#include "classlib/runtime/SystemLibraries.h"

#include <windows.h>
#include <shellapi.h>

namespace cl {

namespace {

// The program and the rest of a command line, as CreateProcess reads them.
void splitCommand(const std::wstring& command, std::wstring& program, std::wstring& arguments)
{
    // Leading blanks are skipped; a line of blanks gives an empty program and empty arguments.
    std::size_t pos = command.find_first_not_of(L" \t");
    if (pos == std::wstring::npos) pos = command.size();
    std::size_t end;
    if (pos < command.size() && command[pos] == L'"') {
        end = command.find(L'"', pos + 1);
        // The quotes are dropped: "C:\My App\a.exe" /s gives C:\My App\a.exe and /s. Without a
        // closing quote the whole rest is the program.
        program = command.substr(pos + 1, end == std::wstring::npos ? std::wstring::npos : end - pos - 1);
        end = end == std::wstring::npos ? command.size() : end + 1;
    } else {
        end = command.find_first_of(L" \t", pos);
        if (end == std::wstring::npos) end = command.size();
        program = command.substr(pos, end - pos);
    }
    std::size_t rest = command.find_first_not_of(L" \t", end);
    arguments = rest == std::wstring::npos ? std::wstring() : command.substr(rest);
}

// When not zero, startProcess creates nothing and fails with this error, so ExecProgram's handling
// of it can be run without a real start.
DWORD processStartError = 0;

bool startProcess(std::wstring& command, STARTUPINFOW& startup, PROCESS_INFORMATION& process)
{
    if (processStartError) {
        // ExecProgram learns the cause from GetLastError, so the substitute error has to be placed
        // there.
        SetLastError(processStartError);
        return false;
    }
    return CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process) != FALSE;
}

unsigned startThroughShell(const std::wstring& command, int show)
{
    // Only this start needs the shell: importing it would load it, and the
    // libraries it brings, into every run.
    using ShellExecuteExFn = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
    HMODULE shell = LoadSystemLibrary(L"shell32.dll");
    auto shellExecute = shell ? reinterpret_cast<ShellExecuteExFn>(
                                    reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteExW")))
                              : nullptr;
    // No shell, or no such function in it, counts as an unspecified failure.
    if (!shellExecute) return 0;
    std::wstring program, arguments;
    splitCommand(command, program, arguments);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Keeps the shell from showing its own error box; the caller gets only the code.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpFile = program.c_str();
    info.lpParameters = arguments.empty() ? nullptr : arguments.c_str();
    info.nShow = show;
    if (shellExecute(&info)) return 33;
    auto code = static_cast<unsigned>(reinterpret_cast<INT_PTR>(info.hInstApp));
    // Codes above 31 mean success to the callers of such functions, so a failure carrying one
    // becomes 0.
    return code > 31 ? 0 : code;
}

}  // namespace

unsigned ExecProgram(const std::wstring& commandLine, int show)
{
    std::wstring command = commandLine;  // CreateProcessW may write into its command line
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the new process would ignore wShowWindow.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (startProcess(command, startup, process)) {
        // Closing both handles does not end the process; it only gives up this program's hold on
        // it.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return 33;
    }
    // Must directly follow the failed start, as another system call could replace the error.
    switch (GetLastError()) {
    case 740:  // ERROR_ELEVATION_REQUIRED
        return startThroughShell(commandLine, show);
    case ERROR_FILE_NOT_FOUND:
        return ERROR_FILE_NOT_FOUND;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        // Malformed names and bad folders are reported as a path not found, so callers have fewer
        // codes to tell apart.
        return ERROR_PATH_NOT_FOUND;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MARKED_INVALID:
        return ERROR_BAD_FORMAT;
    case ERROR_ACCESS_DENIED:
        return ERROR_ACCESS_DENIED;
    default:
        return 0;
    }
}

unsigned ExecProgram(const ShortString& commandLine, int show)
{
    return ExecProgram(commandLine.toWide(), show);
}

void overrideProcessStartError(DWORD error) { processStartError = error; }

std::wstring QuotedCommand(const std::wstring& programPath, const std::wstring& arguments)
{
    // The quotes keep a path with blanks in one piece. The arguments are appended as given, so any
    // quoting they need must already be in them.
    std::wstring command = L"\"" + programPath + L"\"";
    if (!arguments.empty()) command += L" " + arguments;
    return command;
}

}  // namespace cl
