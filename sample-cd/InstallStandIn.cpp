// INSTALL.EXE of the sample CD: stands in for the printer driver's own setup
// program, which the installer menu starts and which is not part of this
// system. It shows what it was started with and installs nothing.
#include "sample-cd/InstallStandIn.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK dialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        SetDlgItemTextW(dialog, IDC_COMMAND_LINE, GetCommandLineW());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_STAND_IN), nullptr, dialogProc, 0);
    return 0;
}
