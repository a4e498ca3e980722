// SETUP: the setup starter.
#include "setup/Main.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/SystemLibraries.h"

// Limits the library search before the form exists; CreateForm fills Form1, whose FormShow then
// launches the installer menu.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    cl::LimitLibrarySearchToSystem();
    cl::Application().setTitle("KAVRO Installer");
    cl::Application().CreateForm(Form1);
    cl::Application().Run();
    return 0;
}
