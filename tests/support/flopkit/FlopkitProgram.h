// The real FLOPKIT.EXE copied into a CD folder of its own, started as a user
// starts it and read and driven from the test process through window
// messages.
#pragma once

#include "tests/support/LanguageSetting.h"
#include "tests/support/Process.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WindowDriver.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace flopkit_e2e {

extern const std::wstring WindowCaption;
// Three disks DISK1 to DISK3 without subfolders, in section EN.
extern const char* const ThreeDiskInf;

// The English insert-disk message for drive A:.
std::wstring insertDiskMessage(int disk, const std::wstring& printer = L"KAVRO PRINTER");
bool fileExists(const std::wstring& path);
std::string readFile(const std::wstring& path);

class FlopkitProgram : public ::testing::Test {
protected:
    // The Windows language English, FLOPKIT.EXE and ThreeDiskInf in the CD folder.
    void SetUp() override;

    void writeInf(const std::string& text) const { writeFile(L"FLOPKIT.INF", text); }
    void writeFile(const std::wstring& name, const std::string& text) const;
    // Starts the utility in the CD folder and waits for its window (or
    // another of its windows that should come first).
    void start(const std::wstring& arguments = L"", const std::wstring& firstWindow = WindowCaption);

    // Controls of the wizard, or of another window of the program.
    HWND control(const std::wstring& name, HWND in = nullptr) const;
    std::wstring textOf(const std::wstring& name, HWND in = nullptr) const;
    bool shown(const std::wstring& name, HWND in = nullptr) const;
    static bool topmost(HWND w);
    bool topmost() const { return topmost(window); }
    // Whether the program shows a top-level window of this caption now.
    bool showsWindow(const std::wstring& caption) const;

    void clickAndWaitFor(const std::wstring& button, const std::wstring& message);
    // A picture of the wizard, or of another window, under <build>/screenshots.
    void saveScreenshot(const std::string& name, HWND of = nullptr) const;
    // Quit, answered OK: the program ends with exit code 0.
    void quit();

    testing_support::ScopedLanguageSetting language;
    testing_support::TemporaryFolder cd;
    testing_support::Process program;
    HWND window = nullptr;
};

}  // namespace flopkit_e2e
