// SETUP: the setup starter.
#include "Main.h"

#include "Application.h"
#include "SystemLibraries.h"

// Restricts the library search first, so that creating the form and running it come under that
// limit.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    cl::LimitLibrarySearchToSystem();
    cl::Application().setTitle("KAVRO Installer");
    cl::Application().CreateForm(Form1);
    cl::Application().Run();
    return 0;
}
