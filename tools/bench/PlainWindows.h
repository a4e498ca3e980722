// What the plain Win32 copies of the three programs' windows share (the
// start-up benchmark's honest baseline, tools/bench/bench-startup.sh): window
// classes that draw the designed labels, pictures, lines, panels and memos
// as the programs' controls do, fonts, pictures, the hidden application
// window and the message loop. No class library: each copy makes its
// windows with CreateWindowEx, at their final place and with their final
// texts, as a careful Win32 program would.
#pragma once

#include <windows.h>

#include <string>

namespace plain {

enum class Kind { Form, Panel, Label, Image, Bevel, Memo };
enum class Shape { Box, TopLine, BottomLine, LeftLine, RightLine };

// How one of our own windows draws itself.
struct Look {
    COLORREF text = RGB(0, 0, 0);
    COLORREF back = GetSysColor(COLOR_BTNFACE);
    HFONT font = nullptr;
    HBITMAP picture = nullptr;  // an image's picture, a bitmap button's glyph
    Shape shape = Shape::Box;
    bool raised = false;        // a bevel's style
};

Look look(COLORREF text, COLORREF back = GetSysColor(COLOR_BTNFACE), HFONT font = nullptr);
// An image's look: the BITMAP resource of that name.
Look pictured(const wchar_t* name);
Look bevel(Shape shape, bool raised = false);

// The libraries from the system folder only, as the programs do first thing.
void limitLibrarySearch();
void registerClasses();
HFONT font(const wchar_t* name, int height, bool bold = false);
HBITMAP picture(const wchar_t* name);
// The hidden top-level window that carries the program's title; closing it
// closes the main window.
HWND applicationWindow(const wchar_t* title);
// A top-level window of the given client size, hidden, with its icon;
// centred on the screen for a left of -1.
HWND form(const wchar_t* caption, DWORD style, int left, int top, int clientWidth, int clientHeight,
          const wchar_t* icon, COLORREF back, HWND owner = nullptr);
// One of our own kinds; hidden unless visible.
HWND control(HWND parent, Kind kind, int left, int top, int width, int height, const wchar_t* text,
             const Look& look, bool visible = true);
// A system control (BUTTON, COMBOBOX, LISTBOX) with its font.
HWND system(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle, int left, int top, int width,
            int height, const wchar_t* text, HFONT font, bool visible = true);
// A glyph button: drawn by its parent, which must be one of our panels.
HWND glyphButton(HWND parent, int left, int top, int size, HBITMAP glyph);
// A profile value, read into a 255-character buffer as the programs do.
std::wstring profile(const wchar_t* file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback);
// The program file's folder, ending in a backslash.
std::wstring programFolder();
// Handles the messages waiting, as the programs do at their fixed points.
void processMessages();
int run();

}  // namespace plain
