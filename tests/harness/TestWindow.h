// A window of the test's own process to drive and photograph: topmost, with
// a client area painted in two halves of given colours, and buttons and
// labels that carry component names as the class library's controls do. It
// counts the clicks of its buttons and remembers where the mouse last moved.
#pragma once

#include <windows.h>

#include <map>
#include <string>

class TestWindow {
public:
    TestWindow(int clientWidth, int clientHeight, COLORREF left = RGB(255, 0, 0), COLORREF right = RGB(0, 0, 255));
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND handle() const { return window_; }
    HWND addButton(const std::wstring& text, const std::wstring& componentName, int id, RECT where);
    HWND addLabel(const std::wstring& text, const std::wstring& componentName, RECT where);

    int clicks(int id) const;
    int mouseMoves() const { return mouseMoves_; }
    POINT lastMouseMove() const { return lastMouseMove_; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    COLORREF left_, right_;
    std::map<int, int> clicks_;
    int mouseMoves_ = 0;
    POINT lastMouseMove_{-1, -1};
};
