/*
 * Puts a copy of the recorder program at a chosen path and reads back the log kept next to it.
 * events reads and parses the whole log afresh on each call, and starts and the two waiting
 * methods are built on it, so no state is kept between calls. A log that is already there when the
 * object is made is not cleared, and its events count as well.
 */
#include "tests/support/StandIn.h"

#include "tests/support/TestPaths.h"

#include <windows.h>

#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Makes the parents first. The recursion stops at the drive root, where the backslash is at index
// 2: for C:\a\b it makes C:\a, then C:\a\b. A folder that exists already just makes its call fail,
// which is ignored.
void makeFolders(const std::wstring& folder)
{
    std::size_t cut = folder.find_last_of(L'\\');
    if (cut != std::wstring::npos && cut > 2) makeFolders(folder.substr(0, cut));
    CreateDirectoryW(folder.c_str(), nullptr);
}

std::string readWholeFile(const std::wstring& path)
{
    // Sharing for writing lets the log be read while another process has it open to add to it. A
    // missing file reads as empty, which means no events yet.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

}  // namespace

StandIn::StandIn(std::wstring path) : path_(std::move(path))
{
    makeFolders(path_.substr(0, path_.find_last_of(L'\\')));
    if (!CopyFileW(programPath(L"RECORDER.EXE").c_str(), path_.c_str(), FALSE))
        throw std::runtime_error("cannot copy the recorder to " + toUtf8(path_));
}

std::vector<RecordedEvent> StandIn::events() const
{
    std::vector<RecordedEvent> out;
    std::istringstream lines(readWholeFile(path_ + L".log"));
    std::string line;
    while (std::getline(lines, line)) {
        if (lines.eof()) break;  // no line break yet: a line still being written
        std::wstring text = fromUtf8(line);
        std::size_t first = text.find(L' ');
        if (first == std::wstring::npos) continue;
        std::size_t second = text.find(L' ', first + 1);
        RecordedEvent event;
        event.kind = text.substr(0, first);
        // In "start 1330 X.EXE /a" the spaces found are at 5 and 10, so the time is the 4
        // characters from 6 on. Without a second space the count is huge and substr stops at the
        // end of the line.
        event.time = std::stoull(text.substr(first + 1, second - first - 1));
        // Everything after the second space is kept, with any further spaces in it.
        if (second != std::wstring::npos) event.commandLine = text.substr(second + 1);
        out.push_back(event);
    }
    return out;
}

std::vector<RecordedEvent> StandIn::starts() const
{
    std::vector<RecordedEvent> out;
    for (const RecordedEvent& event : events())
        if (event.kind == L"start") out.push_back(event);
    return out;
}

bool StandIn::waitForStarts(std::size_t count, milliseconds timeout) const
{
    // Counts from the beginning of the log, not from the moment of this call.
    return waitFor([&] { return starts().size() >= count; }, timeout);
}

bool StandIn::waitForEvent(const std::wstring& kind, milliseconds timeout) const
{
    return waitFor(
        [&] {
            for (const RecordedEvent& event : events())
                if (event.kind == kind) return true;
            return false;
        },
        timeout);
}

}  // namespace testing_support
