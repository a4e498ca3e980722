#include "tests/support/HostShell.h"

#include "tests/support/TestPaths.h"
#include "tests/support/Waiting.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

bool writeFile(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

std::string readFile(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A fresh folder for one command under <build>/host-shell.
std::string newJobFolder()
{
    static std::atomic<unsigned> counter{0};
    std::string root = unixBuildDir() + "/host-shell";
    CreateDirectoryW(windowsPath(root).c_str(), nullptr);
    for (;;) {
        std::string folder = root + "/" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(++counter) + "-" + std::to_string(GetTickCount());
        if (CreateDirectoryW(windowsPath(folder).c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
    }
}

void removeJobFolder(const std::string& folder)
{
    for (const char* name : {"/command.sh", "/job.sh", "/output", "/timeout", "/status"})
        DeleteFileW(windowsPath(folder + name).c_str());
    RemoveDirectoryW(windowsPath(folder).c_str());
}

}  // namespace

std::string HostShell::quote(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

HostCommandResult HostShell::run(const std::string& command, std::chrono::milliseconds timeout)
{
    HostCommandResult result;
    const std::string folder = newJobFolder();
    if (folder.empty()) {
        result.output = "HostShell: cannot make a folder under " + unixBuildDir() + "/host-shell";
        return result;
    }
    const long seconds = static_cast<long>((timeout.count() + 999) / 1000);
    // timeout(1) stops the command and everything it started; its own report
    // (--verbose) goes to a file of its own, so that a command's status 124
    // is not taken for a timeout. The status file appears whole (mv).
    const std::string job =
        "cd " + quote(unixBuildDir()) + " || exit 1\n"
        "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:$PATH\n"
        "export PATH\n"
        "timeout --verbose -k 2 " + std::to_string(seconds) +
        " /bin/sh -c 'exec <\"$1\" >\"$2\" 2>&1; exec /bin/sh \"$3\"' sh /dev/null " +
        quote(folder + "/output") + " " + quote(folder + "/command.sh") + " 2>" +
        quote(folder + "/timeout") + "\n"
        "echo $? >" + quote(folder + "/status.part") + "\n"
        "mv " + quote(folder + "/status.part") + " " + quote(folder + "/status") + "\n";
    if (!writeFile(windowsPath(folder + "/command.sh"), command + "\n") ||
        !writeFile(windowsPath(folder + "/job.sh"), job)) {
        result.output = "HostShell: cannot write the script into " + folder;
        return result;
    }

    // Wine runs a program that is not a Windows one as a Unix process; its
    // arguments reach it as they are, so the script's path stays a Unix one.
    std::wstring commandLine = L"Z:\\bin\\sh \"" + fromUtf8(folder) + L"/job.sh\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process)) {
        result.output = "HostShell: cannot start /bin/sh (error " + std::to_string(GetLastError()) + ")";
        return result;
    }
    if (process.hProcess) CloseHandle(process.hProcess);
    if (process.hThread) CloseHandle(process.hThread);

    const std::wstring statusFile = windowsPath(folder + "/status");
    // The script's own bound and the kill after it, and a margin for starting.
    const auto bound = std::chrono::seconds(seconds + 2 + 10);
    if (!waitFor([&] { return exists(statusFile); }, bound)) {
        result.output = "HostShell: no exit status from " + folder + " in time";
        return result;
    }
    result.status = std::atoi(readFile(statusFile).c_str());
    result.output = readFile(windowsPath(folder + "/output"));
    // What timeout(1) says starts with its name; the shell may also put a
    // "Killed" there for a command that died of a signal.
    const std::string notes = readFile(windowsPath(folder + "/timeout"));
    result.finished = notes.find("timeout:") == std::string::npos;
    result.output += notes;
    removeJobFolder(folder);
    return result;
}

}  // namespace testing_support
