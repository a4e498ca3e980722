/*
 * Splits a command line into arguments in one pass: the program path is skipped under quote rules,
 * then the rest is cut at separators without them. The text comes from the process, or from the
 * override when one is set.
 */
#include "classlib/runtime/CommandLine.h"

#include <windows.h>

namespace cl {

namespace {

// Code 0 is not a separator and would stay inside an argument.
bool isSeparator(wchar_t c) { return c >= 1 && c <= 32; }

// Where the program's path ends: at the first separator outside quotation
// marks, the way the system finds the program in a command line.
std::size_t endOfProgramPath(std::wstring_view line)
{
    std::size_t i = 0;
    while (i < line.size() && isSeparator(line[i])) ++i;
    bool quoted = false;
    // In "C:\My Dir\a.exe" x the blank after My is inside the quotes, so the path ends at the one
    // before x.
    for (; i < line.size(); ++i) {
        if (line[i] == L'"')
            quoted = !quoted;
        else if (!quoted && isSeparator(line[i]))
            break;
    }
    return i;
}

}  // namespace

std::vector<ShortString> SplitCommandTail(std::wstring_view commandLine)
{
    std::vector<ShortString> arguments;
    std::size_t i = endOfProgramPath(commandLine);
    while (i < commandLine.size()) {
        while (i < commandLine.size() && isSeparator(commandLine[i])) ++i;
        std::size_t start = i;
        while (i < commandLine.size() && !isSeparator(commandLine[i])) ++i;
        // Blanks at the end of the line leave an empty run, which adds no argument.
        if (i > start)
            arguments.push_back(
                ShortString::fromWide(commandLine.substr(start, i - start), CodePage::System));
    }
    return arguments;
}

namespace {
std::wstring& commandLineOverride()
{
    static std::wstring line;
    return line;
}
}  // namespace

void overrideCommandLine(const std::wstring& commandLine) { commandLineOverride() = commandLine; }

std::vector<ShortString> CommandLineArguments()
{
    if (!commandLineOverride().empty()) return SplitCommandTail(commandLineOverride());
    const wchar_t* line = GetCommandLineW();
    return SplitCommandTail(line ? std::wstring_view(line) : std::wstring_view());
}

}  // namespace cl
