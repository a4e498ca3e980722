#include "setup/Main.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/Paths.h"
#include "classlib/runtime/ProgramStart.h"

#include <windows.h>

TForm1* Form1 = nullptr;

namespace {

const wchar_t* const menuFile = L"kvsetup.exe";
const wchar_t* const menuSwitch = L"/SET";

// The name under which the folder holds a file, compared without regard to
// letter case (a folder may be case-sensitive); the name itself when none.
std::wstring nameInFolder(const std::wstring& folder, const std::wstring& name)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return name;
    std::wstring found = name;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            CompareStringOrdinal(data.cFileName, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL) {
            found = data.cFileName;
            break;
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return found;
}

}  // namespace

std::wstring MenuCommand(const std::wstring& folder)
{
    // The command as the starter always gave it: the folder, the file name
    // and the switch, at most 254 characters.
    std::wstring plain = folder + menuFile + L" " + menuSwitch;
    if (plain.size() > 254) return {};
    return cl::QuotedCommand(folder + nameInFolder(folder, menuFile), menuSwitch);
}

void TForm1::bindLayout(cl::TLayoutBinder& b)
{
    b.component("Panel1", Panel1);
    b.component("Label1", Label1);
    b.component("Button1", Button1);
    b.handler("FormShow", this, &TForm1::FormShow);
    b.handler("Button1Click", this, &TForm1::Button1Click);
}

void TForm1::FormShow(cl::TObject*)
{
    std::wstring command = MenuCommand(cl::ProgramFolder());
    // A menu that cannot be started leaves the starter waiting for Exit.
    if (!command.empty()) cl::ExecProgram(command, SW_SHOW);
}

void TForm1::Button1Click(cl::TObject*) { Close(); }

bool TForm1::handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result)
{
    if (msg != WM_CLOSE) return cl::TForm::handleMessage(msg, wp, lp, result);
    // The menu sends this and, once it has returned, soon starts the
    // driver's setup program, which must find no window of the starter.
    cl::Application().TerminateNow();
    result = 0;
    return true;
}
