/*
 * Runs the program's message loops and owns its forms, from adoption to their destruction in
 * reverse order. The flag terminated_ is shared by every loop, so setting it once ends nested
 * modal loops as well as the outer one. Run shows the main form, pumps messages through dispatch
 * and then frees the forms. Message boxes and error reports pass through MessageBoxW, which
 * disables the thread's other windows while a box is open.
 */
#include "classlib/framework/Application.h"

#include "classlib/runtime/Exceptions.h"

namespace cl {

TApplication& Application()
{
    static TApplication application;
    return application;
}

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}

// Each dimension falls back by itself: an override of 800, 0 reports a width of 800 and the real
// height.
int TScreen::Width() const { return width_ > 0 ? width_ : GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return height_ > 0 ? height_ : GetSystemMetrics(SM_CYSCREEN); }

void TScreen::overrideSize(int width, int height)
{
    width_ = width;
    height_ = height;
}

// Call this only from inside a catch block: the bare throw raises the current exception again to
// sort it by type, and with none active it would end the program.
void reportCurrentException()
{
    try {
        throw;
    } catch (const Exception& e) {
        Application().ShowException(e.message());
    } catch (const std::exception& e) {
        Application().ShowException(toWide(e.what(), CodePage::Utf8));
    } catch (...) {
        Application().ShowException(L"不明なエラーです");
    }
}

namespace {

struct DisableContext {
    HWND except;
    std::vector<HWND>* out;
};

BOOL CALLBACK disableWindow(HWND hwnd, LPARAM lp)
{
    auto* c = reinterpret_cast<DisableContext*>(lp);
    // Only windows disabled here are recorded. One that an outer modal box had already disabled is
    // left out, so closing the inner box doesn't enable it too early.
    if (hwnd != c->except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        c->out->push_back(hwnd);
    }
    return TRUE;
}

}  // namespace

WindowDisabler::WindowDisabler(HWND except)
{
    DisableContext context{except, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), disableWindow, reinterpret_cast<LPARAM>(&context));
}

void WindowDisabler::restore()
{
    // A window may have been destroyed while the box was open. Clearing the list makes a second
    // call, such as the destructor's after an explicit restore, do nothing.
    for (HWND hwnd : disabled_)
        if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
    disabled_.clear();
}

void TApplication::setTitle(const ShortString& title)
{
    title_ = title;
    if (handle_) SetWindowTextW(handle_, title_.toWide().c_str());
}

// Creates the window on first use, with the title set so far; later title changes go through
// setTitle.
HWND TApplication::Handle()
{
    if (handle_) return handle_;
    // The common controls of version 6 come with the manifest: the system
    // loads them from its own folder when the first control is made.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TApplication";
    RegisterClassExW(&wc);
    // A hidden top-level window that carries the title: other programs find
    // the application by it, and closing it closes the main form.
    handle_ = CreateWindowExW(0, L"TApplication", title_.toWide().c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return handle_;
}

LRESULT CALLBACK TApplication::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CLOSE) {
        // The main form's own close handling answers for both windows.
        if (TForm* main = Application().MainForm()) {
            if (main->Handle()) SendMessageW(main->Handle(), WM_CLOSE, 0, 0);
            else guarded([main] { main->Close(); });
        }
        // Returning here keeps the message from DefWindowProcW, which would destroy this window.
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void TApplication::adoptForm(TForm* form)
{
    Handle();
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
}

void TApplication::dispatch(MSG& msg)
{
    // Keyboard messages go to the focused control, so the form is found through the top-level
    // window above it. A key the form uses stops here and is not translated, so it yields no
    // character message.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && (msg.message == WM_KEYDOWN || msg.message == WM_SYSCHAR)) {
        for (const auto& form : forms_) {
            if (form->handleAllocated() && form->Handle() == root) {
                bool used = false;
                guarded([&] { used = form->handleKey(msg); });
                if (used) return;
                break;
            }
        }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void TApplication::Run()
{
    if (mainForm_) mainForm_->setVisible(true);
    // This condition is never met, so the loop ends through terminated_ or a failed GetMessageW.
    runModalLoop([] { return false; });
    DestroyForms();
}

void TApplication::runModalLoop(const std::function<bool()>& done)
{
    while (!terminated_ && !done()) {
        MSG msg;
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // Zero means WM_QUIT, which is taken from the queue only once; the flag is what tells the
        // outer loops. A negative result is an error and leaves just this loop.
        if (got == 0) {
            terminated_ = true;
            break;
        }
        if (got < 0) break;
        dispatch(msg);
    }
}

void TApplication::ProcessMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            terminated_ = true;
            break;
        }
        dispatch(msg);
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Wake the loop: a message handled inside GetMessage (a sent WM_CLOSE,
    // say) does not make it return.
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

void TApplication::TerminateNow()
{
    terminated_ = true;
    if (mainForm_ && mainForm_->Handle()) DestroyWindow(mainForm_->Handle());
    if (handle_) DestroyWindow(handle_);  // with the forms it owns
    handle_ = nullptr;
    // The window that Terminate would wake the loop through is gone.
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

int TApplication::MessageBox(const ShortString& text, const ShortString& caption, UINT flags)
{
    return MessageBoxW(text.toWide(), caption.toWide(), flags);
}

int TApplication::MessageBoxW(const std::wstring& text, const std::wstring& caption, UINT flags)
{
    // A hook answers before any window is looked up or disabled.
    if (MessageBoxHook) return MessageBoxHook(text, caption, flags);
    HWND owner = GetActiveWindow();
    if (!owner && mainForm_ && mainForm_->Handle() && IsWindowVisible(mainForm_->Handle()))
        owner = mainForm_->Handle();
    // The owner is spared because the system disables it itself for the box's duration. Without an
    // owner, each visible, enabled top-level window of the thread is disabled, and the destructor
    // enables them again once the box closes.
    WindowDisabler disabler(owner);
    if (!owner) flags |= MB_TASKMODAL;
    return ::MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
}

void TApplication::ShowException(const std::wstring& message)
{
    std::wstring text = message;
    // Testing for empty first is required, since back() on an empty string is undefined.
    if (text.empty() || text.back() != L'\u3002') text += L'\u3002';
    MessageBoxW(text, title_.toWide(), MB_ICONERROR | MB_OK);
}

void TApplication::DestroyForms()
{
    // The program's window leaves the screen at once, whatever is freed first.
    if (mainForm_) mainForm_->Hide();
    while (!forms_.empty()) {
        // The form leaves the list before its destroy call, so code run by that call no longer
        // finds it there. The main form, adopted first, goes last.
        std::unique_ptr<TForm> form = std::move(forms_.back());
        forms_.pop_back();
        form->destroy();
    }
    mainForm_ = nullptr;
    // Clearing the flag lets message loops run again with newly created forms.
    terminated_ = false;
}

}  // namespace cl
