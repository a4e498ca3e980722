/*
 * Runs the utility's forms inside the test process and plays the user for them. SetUp hooks
 * message boxes and starts a thread timer; while a dialog's modal loop runs, the timer's callback
 * notices the dialog and lets the test's action or a button click close it. The callback reaches
 * the fixture through a file-level pointer, so only one fixture can be active at a time. The
 * forms, the hook and the overrides are global state, which TearDown clears for the next test.
 */
#include "tests/support/flopkit/FlopkitForm.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/CommandLine.h"
#include "classlib/runtime/Paths.h"
#include "flopkit/Help.h"
#include "flopkit/Selptr1.h"

#include <filesystem>
#include <fstream>

namespace flopkit_tests {

// DIR3 lists one name more than its number, 1, announces, while DIR1 lists exactly the 2 it
// announces.
const char* const CompleteInf =
    "[Printer]\r\n"
    "Name=KAVRO PRINTER\r\n"
    "[Mode]\r\n"
    "ENLock=NO\r\n"
    "JPLock=NO\r\n"
    "FDSize=FREE\r\n"
    "[Multi]\r\n"
    "LIST=0\r\n"
    "[EN]\r\n"
    "Disks=3\r\n"
    "DIR1=DISK1,2,WIN31,WIN95\r\n"
    "DIR2=DISK2,0\r\n"
    "DIR3=DISK3,1,FONTS,IGNORED\r\n";

namespace {
// A timer callback gets no pointer of the caller's, so it finds the running test here. Null
// outside SetUp to TearDown, which makes watchDialogs return at once.
FlopkitForm* watching = nullptr;
}

// A dialog is up once its modal showing has put it on the screen.
void CALLBACK FlopkitForm::watchDialogs(HWND, UINT, UINT_PTR, DWORD)
{
    // An action or click may run messages itself, and the timer then fires again inside it. Those
    // inner calls return here, so no second dialog is handled until the first action is over.
    static bool busy = false;
    FlopkitForm* test = watching;
    if (!test || busy) return;
    busy = true;
    // Acts on the change from down to up, not on the state: the first tick that sees the dialog
    // counts it and acts, and later ticks do nothing until one has seen it down.
    auto watch = [](cl::TForm* dialog, bool& up, int& shown, const std::function<void()>& action,
                    cl::TControl* closeButton) {
        const bool nowUp = dialog && dialog->Modal() && IsWindowVisible(dialog->Handle());
        if (nowUp && !up) {
            // Set before the action, so that the showing is already marked as handled while the
            // action runs.
            up = true;
            ++shown;
            if (action) action();
            else click(closeButton);
        }
        if (!nowUp) up = false;
    };
    // The forms are null before start(), so the button is looked up only when its form exists.
    watch(frmSel, test->printerChoiceUp_, test->printerChoicesShown, test->inPrinterChoice,
          frmSel ? frmSel->Button2 : nullptr);
    watch(frmHelp, test->helpUp_, test->helpsShown, test->inHelp, frmHelp ? frmHelp->btnOK : nullptr);
    busy = false;
}

void FlopkitForm::SetUp()
{
    language.set(L"ENU");
    cl::Application().setTitle("KAVRO FD Creation Utility");
    cl::Application().MessageBoxHook = [this](const std::wstring& text, const std::wstring& caption,
                                              UINT flags) {
        // Recorded before whileBoxShown runs, so that the test's function already finds this box
        // through lastBox().
        boxes.push_back({text, caption, flags});
        if (whileBoxShown) whileBoxShown(boxes.back());
        return answer;
    };
    watching = this;
    // With no window the timer belongs to this thread, and its callback runs from whichever
    // message loop dispatches here, a dialog's modal loop included. The id returned is needed to
    // stop it.
    dialogWatch_ = SetTimer(nullptr, 0, 10, &FlopkitForm::watchDialogs);
}

void FlopkitForm::TearDown()
{
    // A form of a "/BACK" start would start the installer menu on its way out.
    if (cl::Application().MainForm()) FKForm->BackMode = false;
    // Stopped before the forms are destroyed, so that no tick looks at a form on its way out.
    KillTimer(nullptr, dialogWatch_);
    watching = nullptr;
    cl::Application().DestroyForms();
    FKForm = nullptr;
    frmHelp = nullptr;
    frmSel = nullptr;
    cl::Application().MessageBoxHook = nullptr;
    cl::overrideProgramFilePath(L"");
    cl::overrideCommandLine(L"");
}

void FlopkitForm::writeFile(const std::wstring& name, const std::string& text) const
{
    // Binary mode keeps the texts' \r\n from being written as \r\r\n.
    std::ofstream out(std::filesystem::path(cd.file(name)), std::ios::binary);
    out << text;
}

void FlopkitForm::start(const std::wstring& arguments)
{
    const std::wstring program = cd.file(L"FLOPKIT.EXE");
    cl::overrideProgramFilePath(program);
    // The path is quoted because the CD folder's path may contain blanks.
    cl::overrideCommandLine(L"\"" + program + L"\" " + arguments);
    cl::Application().CreateForm(FKForm);
    cl::Application().CreateForm(frmHelp);
    cl::Application().CreateForm(frmSel);
}

void FlopkitForm::startAndShow(const std::wstring& arguments)
{
    start(arguments);
    FKForm->Show();
}

bool FlopkitForm::topmost() const { return topmostWindow(FKForm); }

const ShownBox& FlopkitForm::lastBox() const
{
    // Static because a reference is returned; its text makes a failed comparison say that no box
    // came.
    static const ShownBox none{L"(no box)", L"", 0};
    return boxes.empty() ? none : boxes.back();
}

std::wstring text(const cl::TControl* control) { return control->Caption().toWide(); }
std::wstring text(const cl::ShortString& s) { return s.toWide(); }
std::wstring picture(const cl::TImage* image) { return image->Picture().Name().toWide(); }

// Reads the control's own style bit. IsWindowVisible would also need every parent to be shown, and
// so would be false for all controls of a form not yet shown.
bool windowShown(const cl::TControl* control)
{
    return (GetWindowLongW(control->Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

// Sent, not posted: it returns only when the button's handler is done, including any modal dialog
// the handler opens, which the timer has to close meanwhile.
void click(const cl::TControl* button) { SendMessageW(button->Handle(), BM_CLICK, 0, 0); }

bool topmostWindow(const cl::TForm* form)
{
    return (GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void expectBorderlessDialog(const cl::TForm* dialog, int clientWidth, int clientHeight, const std::wstring& caption)
{
    EXPECT_EQ(dialog->ClientWidth(), clientWidth);
    EXPECT_EQ(dialog->ClientHeight(), clientHeight);
    EXPECT_EQ(text(dialog), caption);
    EXPECT_EQ(dialog->BorderStyle(), cl::bsNone);
    EXPECT_EQ(GetWindowLongW(dialog->Handle(), GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME), 0);
    EXPECT_NE(SendMessageW(dialog->Handle(), WM_GETICON, ICON_BIG, 0), 0) << "its own icon";
}

void expectPlace(const Place& p)
{
    // Adds the control's name to each failure below, since many table rows pass through the same
    // lines.
    SCOPED_TRACE(p.control->Name());
    EXPECT_EQ(p.control->Parent(), p.parent);
    EXPECT_EQ(p.control->Left(), p.left);
    EXPECT_EQ(p.control->Top(), p.top);
    EXPECT_EQ(p.control->Width(), p.width);
    EXPECT_EQ(p.control->Height(), p.height);
}

void expectLook(const Look& l)
{
    SCOPED_TRACE(l.control->Name());
    EXPECT_EQ(text(l.control->Font.Name()), L"Arial");
    EXPECT_EQ(l.control->Font.Height(), l.height);
    EXPECT_EQ(l.control->Font.Bold(), l.bold);
    EXPECT_EQ(l.control->Font.Color(), l.colour);
}

void expectPicture(const Pictured& p)
{
    SCOPED_TRACE(p.image->Name());
    EXPECT_EQ(picture(p.image), p.picture);
    EXPECT_EQ(p.image->Picture().Width(), p.width);
    EXPECT_EQ(p.image->Picture().Height(), p.height);
}

}  // namespace flopkit_tests
