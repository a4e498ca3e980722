/*
 * Runs the installer menu inside the test process, with its surroundings replaced: program path,
 * command line, language and message boxes. SetUp puts these in place before a menu exists,
 * because creating the form already reads them. A test then writes SETUP.INF if it wants one,
 * creates the menu and shows it, and destroys it before the next case. The application object
 * outlives the single test, so TearDown takes back the hook and the overrides.
 */
#include "tests/forms/kvsetup/MenuFixture.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/CommandLine.h"
#include "classlib/runtime/Paths.h"
#include "tests/support/Waiting.h"

#include <windows.h>

void MenuTest::SetUp()
{
    // A folder name with a blank, as CD folders have.
    cd_ = folder_.file(L"Driver CD") + L"\\";
    CreateDirectoryW(cd_.c_str(), nullptr);
    cl::overrideProgramFilePath(cd_ + L"KVSETUP.EXE");
    language.set(L"ENU");
    cl::Application().setTitle("KAVRO  Installer");
    // The box is recorded first and answered second, so it stays in the list even when answerBox
    // throws.
    cl::Application().MessageBoxHook = [this](const std::wstring& text, const std::wstring& caption, UINT flags) {
        boxes.push_back({text, caption, flags});
        return answerBox(boxes.back());
    };
}

void MenuTest::TearDown()
{
    // The form goes first, while the hook and the paths it may use are still set.
    destroyMenu();
    cl::Application().MessageBoxHook = nullptr;
    cl::overrideCommandLine(L"");
    cl::overrideProgramFilePath(L"");
}

void MenuTest::writeSetupInf(const std::string& text)
{
    // CREATE_ALWAYS empties an existing file, so nothing of the previous case's text remains.
    HANDLE file = CreateFileW((cd_ + L"SETUP.INF").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

void MenuTest::createMenu(const std::wstring& arguments)
{
    // The whole command line, so that the test program's own arguments
    // never reach the menu.
    cl::overrideCommandLine(L"\"" + cd_ + L"KVSETUP.EXE\" " + arguments);
    cl::Application().CreateForm(menu);
}

void MenuTest::showMenu() { menu->Show(); }

void MenuTest::openMenu(const std::wstring& arguments)
{
    createMenu(arguments);
    showMenu();
    ASSERT_TRUE(testing_support::waitFor([this] { return IsWindowVisible(menu->Handle()) != FALSE; }));
    testing_support::processPendingMessages();
}

bool MenuTest::closed() const { return cl::Application().Terminated(); }

void MenuTest::destroyMenu()
{
    cl::Application().DestroyForms();
    // DestroyForms has ended the form, so the pointer must not be kept.
    menu = nullptr;
}

std::wstring MenuTest::memoLine(int index) const { return menu->memWel->Line(index).toWide(); }

std::wstring MenuTest::textOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}
