// TESTFORM.EXE: the class library's test form as a program of its own, for
// tests that read it from another process.
#include "tests/forms/classlib/TestForms.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    cl::Application().setTitle("Class library tests");
    cl::Application().CreateForm(TestForm);
    cl::Application().Run();
    return 0;
}
