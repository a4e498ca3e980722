// SETUP: the setup starter.
#include "setup/Main.h"

#include "classlib/framework/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    cl::Application().setTitle("KAVRO Installer");
    cl::Application().CreateForm(Form1);
    cl::Application().Run();
    return 0;
}
