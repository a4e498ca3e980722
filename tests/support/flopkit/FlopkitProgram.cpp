/*
 * Tests the utility from outside, as a separate process seen only through its windows and files.
 * SetUp fills the CD folder, start() launches the copy and stores its process and main window, and
 * the other helpers work on that window unless given another. They therefore need a start() that
 * waited for the wizard itself.
 */
#include "tests/support/flopkit/FlopkitProgram.h"

#include "tests/support/flopkit/FlopkitTexts.h"

#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace testing_support;

namespace flopkit_e2e {

const std::wstring WindowCaption = L"KAVRO Driver Disk Creation Utility";

const char* const ThreeDiskInf =
    "[Printer]\r\nName=KAVRO PRINTER\r\n"
    "[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
    "[Multi]\r\nLIST=0\r\n"
    "[EN]\r\nDisks=3\r\nDIR1=DISK1,0\r\nDIR2=DISK2,0\r\nDIR3=DISK3,0\r\n";

std::wstring insertDiskMessage(int disk, const std::wstring& printer)
{
    return flopkit_tests::insertDiskText(disk, L"A:", printer);
}

// True for a folder as well, since folders have attributes too.
bool fileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Bytes come back unchanged, line ends included. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string readFile(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void FlopkitProgram::SetUp()
{
    language.set(L"ENU");
    ASSERT_TRUE(CopyFileW(programPath(L"FLOPKIT.EXE").c_str(), cd.file(L"FLOPKIT.EXE").c_str(), FALSE));
    writeInf(ThreeDiskInf);
}

void FlopkitProgram::writeFile(const std::wstring& name, const std::string& text) const
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program can read it.
    std::ofstream(std::filesystem::path(cd.file(name)), std::ios::binary) << text;
}

void FlopkitProgram::start(const std::wstring& arguments, const std::wstring& firstWindow)
{
    program = WindowDriver::start(cd.file(L"FLOPKIT.EXE"), arguments, cd.path());
    ASSERT_TRUE(program.valid()) << "start failed: " << program.startError();
    HWND first = WindowDriver::waitForWindow(program.id(), firstWindow);
    ASSERT_NE(first, nullptr) << "no window " << toUtf8(firstWindow);
    // After waiting for a different first window, the member stays as it was, and the wizard's
    // helpers need a handle passed in.
    if (firstWindow == WindowCaption) window = first;
}

HWND FlopkitProgram::control(const std::wstring& name, HWND in) const
{
    // A missing control is recorded as a failure but does not stop the test; the caller gets
    // nullptr.
    HWND found = WindowDriver::findChildByName(in ? in : window, name);
    EXPECT_NE(found, nullptr) << toUtf8(name);
    return found;
}

std::wstring FlopkitProgram::textOf(const std::wstring& name, HWND in) const
{
    return WindowDriver::text(control(name, in));
}

bool FlopkitProgram::shown(const std::wstring& name, HWND in) const
{
    return WindowDriver::isVisible(control(name, in));
}

bool FlopkitProgram::topmost(HWND w) { return (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

bool FlopkitProgram::showsWindow(const std::wstring& caption) const
{
    // Looks once without waiting, so it suits a check that a window is absent.
    for (HWND w : WindowDriver::topLevelWindows(program.id()))
        if (WindowDriver::text(w) == caption) return true;
    return false;
}

void FlopkitProgram::clickAndWaitFor(const std::wstring& button, const std::wstring& message)
{
    ASSERT_TRUE(WindowDriver::click(control(button))) << toUtf8(button);
    // The label is looked up anew at each check, and control() records a failure whenever it is
    // missing, so lblMes must exist during the whole wait.
    ASSERT_TRUE(waitFor([&] { return textOf(L"lblMes") == message; })) << toUtf8(textOf(L"lblMes"));
}

void FlopkitProgram::saveScreenshot(const std::string& name, HWND of) const
{
    Image shot = Screenshot::ofWindowWhenSettled(of ? of : window);
    // The result is not checked because the folder may exist already; if it could not be made,
    // saving the picture reports it.
    CreateDirectoryW(windowsPath(unixBuildDir() + "/screenshots").c_str(), nullptr);
    EXPECT_TRUE(Screenshot::save(shot, windowsPath(unixBuildDir() + "/screenshots/" + name)));
}

void FlopkitProgram::quit()
{
    // The click is posted, so the confirming box has to be waited for before it can be answered.
    ASSERT_TRUE(WindowDriver::click(control(L"btbCan")));
    HWND box = WindowDriver::waitForMessageBox(program.id());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
    // The exit code is final only once the process has ended, hence the wait before reading it.
    ASSERT_TRUE(program.waitForExit(kDefaultWait));
    EXPECT_EQ(program.exitCode(), 0u);
}

}  // namespace flopkit_e2e
