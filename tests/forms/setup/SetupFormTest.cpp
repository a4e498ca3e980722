// The setup starter's window and the command it issues, in-process.
#include "setup/Main.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/Paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    // The process id in the name keeps test programs that run side by side apart. Whatever an
    // earlier run left under the same name is removed first, so the folder starts empty; a failure
    // to prepare it throws and fails the test.
    explicit ScratchFolder(const std::wstring& name)
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = fs::path(temp) / (name + L"-" + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder()
    {
        // The overload with an error_code does not throw for a file that can't be removed; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Ends in a backslash, so a file name can be appended as it is.
    std::wstring folder() const { return path_.wstring() + L"\\"; }
    void touch(const std::wstring& name) const { std::ofstream(path_ / name).put('x'); }

private:
    fs::path path_;
};

TEST(SetupCommand, QuotesTheMenuPathAndPassesTheSwitch)
{
    ScratchFolder cd(L"setup cd");  // a folder name with a blank
    cd.touch(L"kvsetup.exe");
    // Without the quotes the command line would break at the blank in the folder name.
    EXPECT_EQ(MenuCommand(cd.folder()), L"\"" + cd.folder() + L"kvsetup.exe\" /SET");
}

TEST(SetupCommand, FindsTheMenuWhateverTheLetterCaseOfItsName)
{
    ScratchFolder cd(L"setupcase");
    cd.touch(L"KVSETUP.EXE");
    // The command carries the name as it is spelt on the disk.
    EXPECT_EQ(MenuCommand(cd.folder()), L"\"" + cd.folder() + L"KVSETUP.EXE\" /SET");
}

TEST(SetupCommand, WithoutTheMenuTheCommandNamesItAnyway)
{
    // The start then fails, and the starter waits for Exit.
    ScratchFolder cd(L"setupnone");
    EXPECT_EQ(MenuCommand(cd.folder()), L"\"" + cd.folder() + L"kvsetup.exe\" /SET");
}

TEST(SetupCommand, RefusesACommandLongerThan254Characters)
{
    const std::wstring tail = L"kvsetup.exe /SET";  // 16 characters
    // Three characters for the drive and its backslash, 234 x and the closing backslash make 238,
    // and the tail brings them to 254. The quotes that MenuCommand adds are not in this count. One
    // x more makes 255, and the result is empty.
    std::wstring fits = L"C:\\" + std::wstring(254 - 16 - 4, L'x') + L"\\";
    ASSERT_EQ(fits.size() + tail.size(), 254u);
    EXPECT_FALSE(MenuCommand(fits).empty());
    std::wstring tooLong = L"C:\\" + std::wstring(254 - 16 - 3, L'x') + L"\\";
    EXPECT_TRUE(MenuCommand(tooLong).empty());
}

class SetupForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        cd_ = std::make_unique<ScratchFolder>(L"setupform");
        cl::overrideProgramFilePath(cd_->folder() + L"SETUP.EXE");
        cl::Application().setTitle("KAVRO Installer");
    }
    void TearDown() override
    {
        cl::Application().DestroyForms();
        cl::overrideProgramFilePath(L"");
    }
    std::unique_ptr<ScratchFolder> cd_;
};

TEST_F(SetupForm, ShowsMinimizedWithoutActivationAndNeverTopmost)
{
    cl::Application().CreateForm(Form1);
    Form1->Show();  // no menu beside it: nothing starts, nothing is shown
    HWND hwnd = Form1->Handle();
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_NE(GetForegroundWindow(), hwnd);
    EXPECT_FALSE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);

    wchar_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    EXPECT_STREQ(text, L"KAVRO Installer");
    GetWindowTextW(cl::Application().Handle(), text, 64);
    EXPECT_STREQ(text, L"KAVRO Installer");
    GetWindowTextW(Form1->Label1->Handle(), text, 64);
    EXPECT_STREQ(text, L"KAVRO  Integrate  Installer");

    // Restored, it stands in the centre of the screen.
    ShowWindow(hwnd, SW_RESTORE);
    // A minimized window reports a parked position, so the rectangle is read only after the
    // restore. The tolerance of 1 below absorbs the halves lost in the integer divisions.
    RECT r{};
    GetWindowRect(hwnd, &r);
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_EQ(Form1->ClientWidth(), 300);
    EXPECT_EQ(Form1->ClientHeight(), 53);
}

TEST_F(SetupForm, ExitAndCloseRequestsToEitherWindowEndTheProgram)
{
    struct Case {
        const char* what;
        std::function<void()> request;
    };
    // Requests are posted, not sent, so OnShow returns before the message loop acts on them. The
    // lambdas read the global Form1 when called, as each round creates a new form.
    const Case cases[] = {
        {"Exit", [] { PostMessageW(Form1->Button1->Handle(), BM_CLICK, 0, 0); }},
        {"Alt+E", [] { PostMessageW(Form1->Handle(), WM_SYSCHAR, 'e', 0); }},
        {"WM_CLOSE to the form", [] { PostMessageW(Form1->Handle(), WM_CLOSE, 0, 0); }},
        {"WM_CLOSE to the application", [] { PostMessageW(cl::Application().Handle(), WM_CLOSE, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cl::Application().CreateForm(Form1);
        Form1->OnShow = [&](cl::TObject*) { c.request(); };
        cl::Application().Run();  // returns once the form has closed
        EXPECT_EQ(cl::Application().MainForm(), nullptr);
    }
}

}  // namespace
