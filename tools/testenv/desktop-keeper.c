/* desktop-keeper.exe READY_FILE: stays attached to Wine's virtual desktop
   for as long as the test environment runs. Wine closes a desktop a second
   after its last program ends and starts it anew for the next one, which
   made every test with a window a second slower. Draws nothing; writes
   READY_FILE once the desktop is up, then waits until Wine is stopped. */
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)show;
    GetDesktopWindow(); /* starts the desktop if it is not there yet */
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    if (commandLine && *commandLine) {
        HANDLE ready = CreateFileW(commandLine, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
    }
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0) DispatchMessageW(&msg);
    DestroyWindow(window);
    return 0;
}
