// The application object: its title, the forms it creates (the first becomes
// the main form), the message loop, message boxes and the default error box.
#pragma once

#include "classlib/framework/Form.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cl {

class TApplication {
public:
    TApplication() = default;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const ShortString& Title() const { return title_; }
    // The title is the caption of the application's own hidden top-level
    // window and of its message boxes.
    void setTitle(const ShortString& title);
    HWND Handle();

    // Creates a form from its layout. The reference names the new form before
    // its create handler runs.
    template <class T>
    void CreateForm(T*& reference)
    {
        T* form = new T();
        reference = form;
        adoptForm(form);
        form->create();
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and handles messages until it closes.
    void Run();
    // Handles every message waiting in the queue, then returns.
    void ProcessMessages();
    void Terminate();
    // Terminates, and the program's windows go now rather than when the loop
    // has ended: for a close request whose sender goes on once it returns.
    void TerminateNow();
    bool Terminated() const { return terminated_; }

    // A modal message box; returns the button pressed. While it is open the
    // program's other windows take no input.
    int MessageBox(const ShortString& text, const ShortString& caption, UINT flags);
    int MessageBoxW(const std::wstring& text, const std::wstring& caption, UINT flags);
    // The default error box: the title as caption, the message ending in the
    // Japanese full stop as text, the error icon and one OK button.
    void ShowException(const std::wstring& message);

    // For tests: answers message boxes in place of a user.
    std::function<int(const std::wstring& text, const std::wstring& caption, UINT flags)>
        MessageBoxHook;

    // Frees every form, the last created first, running their destroy handlers.
    void DestroyForms();

    // The message loop's handling of one message, also inside modal loops.
    void dispatch(MSG& msg);
    // Handles messages until done() says so or the program is ending.
    void runModalLoop(const std::function<bool()>& done);

private:
    void adoptForm(TForm* form);
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    ShortString title_;
    HWND handle_ = nullptr;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
};

TApplication& Application();

// The screen's size in pixels.
class TScreen {
public:
    int Width() const;
    int Height() const;
    // For tests: the size to report instead of the real one; 0, 0 restores it.
    void overrideSize(int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
};
TScreen& Screen();

// Disables the thread's other enabled top-level windows while a modal form or
// box is up, and enables them again afterwards.
class WindowDisabler {
public:
    explicit WindowDisabler(HWND except);
    ~WindowDisabler() { restore(); }
    void restore();

private:
    std::vector<HWND> disabled_;
};

}  // namespace cl
