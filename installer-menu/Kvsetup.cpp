// KVSETUP: the installer menu of the driver CD.
#include "Main.h"

#include "Application.h"

int InstallerMenuMain()
{
    cl::Application().setTitle("KAVRO  Installer");
    cl::Application().CreateForm(Form1);
    cl::Application().Run();
    return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return InstallerMenuMain(); }
