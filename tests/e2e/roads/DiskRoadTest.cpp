// The disk road end to end, on a copy of the sample CD folder (<build>/cd)
// with the real KVSETUP.EXE and FLOPKIT.EXE: the menu's utility choice
// starts the utility with /BACK, a printer's whole disk set is made onto
// disks mounted on A:, and the utility's Quit brings the menu back.
#include "tests/support/DriverCd.h"
#include "tests/support/Floppy.h"
#include "tests/support/LanguageSetting.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/flopkit/FlopkitTexts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;
using flopkit_tests::CopyingText;
using flopkit_tests::SelectDriveText;
using flopkit_tests::insertDiskText;

namespace {

const wchar_t* const menuCaption = L"KAVRO  Installer";
const wchar_t* const utilityCaption = L"KAVRO Driver Disk Creation Utility";
const wchar_t* const printerChoiceCaption = L"Select Printer";
constexpr std::chrono::seconds exitWait{10};

// A folder and all it holds, the files keeping their dates.
bool copyTree(const std::wstring& from, const std::wstring& to)
{
    CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((from + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = copyTree(from + L"\\" + name, to + L"\\" + name) && ok;
        else
            ok = CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE) && ok;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return ok;
}

// The files directly in a folder, by name.
std::vector<std::wstring> filesIn(const std::wstring& folder, const std::wstring& prefix = L"")
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(prefix + entry.cFileName);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
}

class DiskRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Floppy::mountingPermitted()) GTEST_SKIP() << Floppy::whyNotPermitted();
        language_.set(L"ENU");
        cd_ = folder_.file(L"KAVRO CD");
        ASSERT_TRUE(copyTree(buildDir() + L"\\cd", cd_)) << "the sample CD folder <build>/cd is missing";
    }

    std::wstring program(const std::wstring& name) const { return cd_ + L"\\" + name; }

    // The window with this caption of a process of this program of the CD;
    // `process` is that process, unless it already holds one.
    HWND waitForWindowOf(const std::wstring& name, const std::wstring& caption, Process& process)
    {
        HWND window = nullptr;
        waitFor([&] {
            for (DWORD id : WindowDriver::processesOf(program(name)))
                if ((window = WindowDriver::waitForWindow(id, caption, std::chrono::milliseconds(0)))) return true;
            return false;
        });
        if (window && !process.valid()) process = Process::open(WindowDriver::processOf(window));
        return window;
    }

    bool waitUntilNoneRuns(const std::wstring& name)
    {
        return waitFor([&] { return WindowDriver::processesOf(program(name)).empty(); });
    }

    ScopedLanguageSetting language_;
    TemporaryFolder folder_;
    std::wstring cd_;
    Floppy a_{'A'};
};

TEST_F(DiskRoad, TheMenusUtilityMakesADiskSetAndQuitBringsTheMenuBack)
{
    Process menu = WindowDriver::start(program(L"KVSETUP.EXE"), L"", cd_);
    HWND menuWindow = waitForWindowOf(L"KVSETUP.EXE", menuCaption, menu);
    ASSERT_NE(menuWindow, nullptr);
    ASSERT_TRUE(WindowDriver::click(WindowDriver::findChildByName(menuWindow, L"btbFkit")));

    // The utility asks for the printer first; the menu has closed.
    Process utility;
    HWND choice = waitForWindowOf(L"FLOPKIT.EXE", printerChoiceCaption, utility);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(utility.commandLine(), L"FLOPKIT.EXE /BACK");
    ASSERT_TRUE(menu.waitForExit(exitWait));
    EXPECT_EQ(menu.exitCode().value_or(99), 0u);

    // The second printer of the list, as a user picks it with the arrow key.
    HWND list = WindowDriver::findChildByName(choice, L"cmbSelPrn");
    PostMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(list, WM_KEYUP, VK_DOWN, 0xC0000001);
    ASSERT_TRUE(waitFor([&] {
        return WindowDriver::text(WindowDriver::findChildByName(choice, L"lblSelPrn")) == L"KAVRO Nimbra 700";
    }));
    ASSERT_TRUE(WindowDriver::click(WindowDriver::findChildByName(choice, L"Button1")));

    HWND wizard = waitForWindowOf(L"FLOPKIT.EXE", utilityCaption, utility);
    ASSERT_NE(wizard, nullptr);
    auto control = [&](const wchar_t* name) { return WindowDriver::findChildByName(wizard, name); };
    auto message = [&] { return WindowDriver::text(control(L"lblMes")); };
    const std::wstring printer = L"KAVRO Nimbra 700";
    ASSERT_TRUE(WindowDriver::click(control(L"btbOK")));
    ASSERT_TRUE(waitFor([&] { return message() == insertDiskText(1, L"A:", printer) &&
                                     WindowDriver::isVisible(control(L"btbCopy")); }));

    // NIMBRA7.INF: each disk's folder with its listed subfolders.
    const DriverCd source(cd_);
    struct Disk {
        const wchar_t* folder;
        std::vector<const wchar_t*> subfolders;
    };
    const Disk disks[] = {{L"DRIVER\\N700\\DISK1", {L"SYSTEM"}},
                          {L"DRIVER\\N700\\DISK2", {L"FONTS"}},
                          {L"DRIVER\\N700\\DISK3", {L"HELP", L"TOOLS"}}};
    for (int disk = 1; disk <= 3; ++disk) {
        SCOPED_TRACE(testing::Message() << "disk " << disk);
        const Disk& d = disks[disk - 1];
        ASSERT_TRUE(a_.insertBlank(1440));
        ASSERT_TRUE(WindowDriver::click(control(L"btbCopy")));
        const std::wstring next = disk < 3 ? insertDiskText(disk + 1, L"A:", printer) : SelectDriveText;
        ASSERT_TRUE(waitFor([&] { return message() == next; }, std::chrono::seconds(60)))
            << "the message line says " << toUtf8(message());
        std::vector<std::wstring> expected = filesIn(source.path(d.folder));
        for (const wchar_t* sub : d.subfolders) {
            const auto inSub = filesIn(source.path(d.folder) + L"\\" + sub, std::wstring(sub) + L"\\");
            expected.insert(expected.end(), inSub.begin(), inSub.end());
        }
        EXPECT_TRUE(source.holdsCopies(a_, d.folder, expected));
    }
    EXPECT_NE(message(), CopyingText);

    // Quit, confirmed: the utility ends and starts the menu again.
    ASSERT_TRUE(WindowDriver::click(control(L"btbCan")));
    HWND box = WindowDriver::waitForMessageBox(utility.id());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
    ASSERT_TRUE(utility.waitForExit(exitWait));
    EXPECT_EQ(utility.exitCode().value_or(99), 0u);

    Process again;
    menuWindow = waitForWindowOf(L"KVSETUP.EXE", menuCaption, again);
    ASSERT_NE(menuWindow, nullptr) << "the menu did not come back";
    EXPECT_EQ(again.commandLine(), L"KVSETUP.EXE");
    EXPECT_EQ(WindowDriver::text(WindowDriver::findChildByName(menuWindow, L"Label3")),
              L"Driver disk creation utility");
    ASSERT_TRUE(WindowDriver::click(WindowDriver::findChildByName(menuWindow, L"BitBtn3")));
    ASSERT_TRUE(again.waitForExit(exitWait));
    EXPECT_EQ(again.exitCode().value_or(99), 0u);
}

}  // namespace
