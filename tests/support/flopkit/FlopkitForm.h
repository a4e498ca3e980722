// The utility's three forms created in-process against a CD folder of its
// own: fixture INF files, a command line, the Windows language, and message
// boxes and dialogs answered by the test.
#pragma once

#include "flopkit/Main.h"

#include "tests/support/LanguageSetting.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace flopkit_tests {

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    UINT flags = 0;
};

// An INF that holds every key the utility reads from FLOPKIT.INF: three
// disks in section EN, no locks, the free floppy rule, no printer list.
extern const char* const CompleteInf;

class FlopkitForm : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the CD folder, its text written as it stands (code page 1252).
    void writeFile(const std::wstring& name, const std::string& text) const;
    void writeInf(const std::string& text) const { writeFile(L"FLOPKIT.INF", text); }
    // Creates the wizard and its two dialogs as the program does, with these
    // arguments after the program's path.
    void start(const std::wstring& arguments = L"");
    // start(), then shows the window as the message loop would.
    void startAndShow(const std::wstring& arguments = L"");

    bool topmost() const;
    // The boxes shown so far, the last one.
    const ShownBox& lastBox() const;

    testing_support::TemporaryFolder cd;
    testing_support::ScopedLanguageSetting language;
    std::vector<ShownBox> boxes;
    int answer = IDOK;  // how every box is answered
    // Runs while a box is shown, before it is answered.
    std::function<void(const ShownBox&)> whileBoxShown;

    // Stand in for the user while a dialog is up (shown modally and on the
    // screen), once each time it is shown; they must close it. Unset, the
    // printer choice is left with Quit and the help with OK.
    std::function<void()> inPrinterChoice;
    std::function<void()> inHelp;
    int printerChoicesShown = 0;
    int helpsShown = 0;

private:
    static void CALLBACK watchDialogs(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR dialogWatch_ = 0;
    bool printerChoiceUp_ = false;
    bool helpUp_ = false;
};

// The texts of controls as they show them.
std::wstring text(const cl::TControl* control);
std::wstring text(const cl::ShortString& s);
// The name of the picture an image shows.
std::wstring picture(const cl::TImage* image);
// Whether the control's own window is shown (its WS_VISIBLE style).
bool windowShown(const cl::TControl* control);
// What the button does when it is clicked: BM_CLICK to its window.
void click(const cl::TControl* button);
// Whether the form's window is topmost.
bool topmostWindow(const cl::TForm* form);

// A dialog's design, checked against its layout table.
// A window without caption bar, frame or system menu, of this client size and
// caption, with its own icon.
void expectBorderlessDialog(const cl::TForm* dialog, int clientWidth, int clientHeight,
                            const std::wstring& caption);
struct Place {
    const cl::TControl* control;
    const cl::TControl* parent;
    int left, top, width, height;
};
void expectPlace(const Place& place);
struct Look {
    const cl::TControl* control;
    int height;  // of the Arial font, in pixels
    bool bold;
    cl::TColor colour;
};
void expectLook(const Look& look);
struct Pictured {
    const cl::TImage* image;
    const wchar_t* picture;
    int width, height;
};
void expectPicture(const Pictured& image);

}  // namespace flopkit_tests
