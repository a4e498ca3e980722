// KVSETUP: the installer menu of the driver CD.
#include "kvsetup/Main.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/SystemLibraries.h"

// Creates the menu form before running the message loop; the exit code is 0 whatever the user
// chose.
int InstallerMenuMain()
{
    cl::Application().setTitle("KAVRO  Installer");
    cl::Application().CreateForm(Form1);
    cl::Application().Run();
    return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Precedes the form's creation because libraries already loaded are unaffected.
    cl::LimitLibrarySearchToSystem();
    return InstallerMenuMain();
}
