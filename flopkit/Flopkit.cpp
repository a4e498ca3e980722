// FLOPKIT: the driver disk creation utility.
#include "flopkit/Help.h"
#include "flopkit/Main.h"
#include "flopkit/Selptr1.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/SystemLibraries.h"

// Creates the wizard, help and printer-choice forms, then runs the message loop.
int DiskUtilityMain()
{
    cl::Application().setTitle("KAVRO FD Creation Utility");
    cl::Application().CreateForm(FKForm);
    // Must follow FKForm: this form's FormCreate reads JapaneseMode, the help paragraphs and
    // Trademark through that pointer.
    cl::Application().CreateForm(frmHelp);
    cl::Application().CreateForm(frmSel);
    cl::Application().Run();
    return 0;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Set before any form is created.
    cl::LimitLibrarySearchToSystem();
    return DiskUtilityMain();
}
