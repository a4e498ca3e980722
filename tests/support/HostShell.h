// Runs a command of the Unix host (with /bin/sh) from a Win32 test under
// Wine, and waits for it to end.
//
// Wine starts Unix programs but hands back no process to wait for, so the
// command goes into a script in the build tree, the script writes its exit
// status into a file at the end, and the test waits for that file.
#pragma once

#include <chrono>
#include <string>

namespace testing_support {

struct HostCommandResult {
    bool finished = false;  // false: it did not end within its time and was stopped
    int status = -1;        // the exit status of the shell
    std::string output;     // what it wrote on stdout and stderr, in that order of time

    bool succeeded() const { return finished && status == 0; }
};

class HostShell {
public:
    // `command` is shell text (UTF-8). It runs in the build tree with no
    // input; after `timeout` it is stopped, with everything it started, and
    // finished is false.
    static HostCommandResult run(const std::string& command,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // `text` as one shell word: 'text', with embedded quotes escaped.
    static std::string quote(const std::string& text);
};

}  // namespace testing_support
