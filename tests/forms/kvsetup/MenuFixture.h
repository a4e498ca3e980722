// The installer menu's window made in the test's own process, against a CD
// folder of the test's own (SETUP.INF, stand-in programs), with the Windows
// language the test sets and message boxes answered by the test.
#pragma once

#include "kvsetup/Main.h"

#include "tests/support/LanguageSetting.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The menu window, with the names its sound operation is given.
class TTestMenu : public TForm1 {
public:
    std::vector<std::string> Waves;
    void PlayWave(const ShortString& FileName) override
    {
        Waves.push_back(FileName.bytes());
        TForm1::PlayWave(FileName);
    }
};

struct ShownBox {
    std::wstring text;
    std::wstring caption;
    UINT flags = 0;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The CD folder, which holds the menu's program file; it ends in "\".
    const std::wstring& cd() const { return cd_; }
    // SETUP.INF in the CD folder (text in the system code page).
    void writeSetupInf(const std::string& text);
    // Makes the menu as started with these arguments; FormCreate runs.
    void createMenu(const std::wstring& arguments = L"");
    // Shows it as the message loop does when it starts (FormShow runs).
    void showMenu();
    // Makes the menu, shows it and waits until it stands on the screen.
    void openMenu(const std::wstring& arguments = L"");
    // The menu has closed (the message loop would end).
    bool closed() const;
    // Makes a fresh menu for the next case of a table.
    void destroyMenu();

    std::wstring memoLine(int index) const;
    static std::wstring textOf(HWND window);

    testing_support::ScopedLanguageSetting language;
    TTestMenu* menu = nullptr;
    std::vector<ShownBox> boxes;
    // What a message box answers; may throw to stand for an error.
    std::function<int(const ShownBox&)> answerBox = [](const ShownBox&) { return IDOK; };

private:
    testing_support::TemporaryFolder folder_;
    std::wstring cd_;
};
