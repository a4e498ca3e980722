// FLOPKIT: the driver disk creation utility.
#include "Help.h"
#include "Main.h"
#include "Selptr1.h"

#include "Application.h"
#include "SystemLibraries.h"

int DiskUtilityMain()
{
    cl::Application().setTitle("KAVRO FD Creation Utility");
    cl::Application().CreateForm(FKForm);
    cl::Application().CreateForm(frmHelp);
    cl::Application().CreateForm(frmSel);
    cl::Application().Run();
    return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Runs before DiskUtilityMain, so that libraries loaded while the forms are created and run
    // are already searched for under the limit.
    cl::LimitLibrarySearchToSystem();
    return DiskUtilityMain();
}
