// The class library's forms and controls, created for real under Wine on the
// virtual display and driven through their windows.
#include "tests/forms/classlib/TestForms.h"

#include "classlib/controls/FileLists.h"
#include "classlib/runtime/Exceptions.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

bool pumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000)
{
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        cl::Application().ProcessMessages();
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        cl::Application().ProcessMessages();
        Sleep(5);
    }
}

std::wstring windowText(HWND hwnd)
{
    wchar_t buffer[512] = {};
    GetWindowTextW(hwnd, buffer, 512);
    return buffer;
}

void postClick(HWND hwnd)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(hwnd, WM_LBUTTONUP, 0, at);
}

// The colours in each row of what a window shows on the screen.
struct Capture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool rowHas(int y, COLORREF color) const
    {
        for (int x = 0; x < width; ++x)
            if (at(x, y) == color) return true;
        return false;
    }
    bool rowsHave(int top, int bottom, COLORREF color) const
    {
        for (int y = top; y < bottom; ++y)
            if (rowHas(y, color)) return true;
        return false;
    }
};

// What the window shows: all of the form drawn afresh first, unless the test
// checks what the controls themselves have redrawn.
Capture capture(HWND hwnd, bool redrawFirst = true)
{
    if (redrawFirst)
        RedrawWindow(GetAncestor(hwnd, GA_ROOT), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(hwnd, &r);
    Capture c;
    c.width = r.right;
    c.height = r.bottom;
    HDC source = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, c.width, c.height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, c.width, c.height, source, 0, 0, SRCCOPY);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.pixels.push_back(GetPixel(memory, x, y));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, source);
    return c;
}

class ClassLibForms : public ::testing::Test {
protected:
    struct Box {
        std::wstring text, caption;
        UINT flags;
    };

    void SetUp() override
    {
        cl::Application().setTitle("Class library tests");
        cl::Application().MessageBoxHook = [this](const std::wstring& text, const std::wstring& caption,
                                                  UINT flags) {
            boxes.push_back({text, caption, flags});
            return answer;
        };
    }
    void TearDown() override
    {
        cl::Application().DestroyForms();
        cl::Application().MessageBoxHook = nullptr;
    }

    void createAndShow()
    {
        cl::Application().CreateForm(TestForm);
        TestForm->Show();
        ASSERT_TRUE(pumpUntil([] { return IsWindowVisible(TestForm->Handle()) != FALSE; }));
        SetForegroundWindow(TestForm->Handle());
        settle();
    }

    std::vector<Box> boxes;
    int answer = IDOK;
};

TEST_F(ClassLibForms, BuildsEveryComponentFromTheLayout)
{
    cl::Application().CreateForm(TestForm);
    ASSERT_NE(TestForm->Handle(), nullptr);
    EXPECT_EQ(TestForm->created, 1);
    EXPECT_EQ(TestForm->ClientWidth(), 400);
    EXPECT_EQ(TestForm->ClientHeight(), 240);
    EXPECT_EQ(windowText(TestForm->Handle()), L"Class library test form");

    // Panel1 fills the client area and holds the rest.
    EXPECT_EQ(TestForm->Panel1->Width(), 400);
    EXPECT_EQ(TestForm->Panel1->Height(), 240);
    EXPECT_EQ(GetParent(TestForm->btnOK->Handle()), TestForm->Panel1->Handle());

    // Every control is a window whose text is its caption.
    EXPECT_EQ(windowText(TestForm->btnExit->Handle()), L"&Exit");
    EXPECT_EQ(windowText(TestForm->lblWrap->Handle()),
              L"one two three four five six seven eight nine ten eleven twelve");
    EXPECT_EQ(windowText(TestForm->memText->Handle()),
              L"First memo line, long enough to wrap at the width of the memo.\r\nSecond line");

    // A label that sizes itself, and one that keeps its box.
    EXPECT_GT(TestForm->lblAuto->Width(), 40);
    EXPECT_GT(TestForm->lblAuto->Height(), 8);
    EXPECT_EQ(TestForm->lblWrap->Width(), 120);
    EXPECT_EQ(TestForm->lblWrap->Height(), 30);

    // Each control window carries its component name for other processes.
    auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(TestForm->cmbChoice->Handle(), L"ComponentName")));
    wchar_t name[64] = {};
    GlobalGetAtomNameW(atom, name, 64);
    EXPECT_STREQ(name, L"cmbChoice");

    // Designed labels lie below the windowed controls of the same parent.
    HWND above = GetWindow(TestForm->lblWrap->Handle(), GW_HWNDPREV);
    bool windowedAbove = false;
    for (HWND w = above; w; w = GetWindow(w, GW_HWNDPREV))
        if (w == TestForm->btnOK->Handle()) windowedAbove = true;
    EXPECT_TRUE(windowedAbove);
}

TEST_F(ClassLibForms, LabelBreaksAtBlanksCutsOffAndUsesItsColours)
{
    createAndShow();
    const COLORREF red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    Capture label;
    ASSERT_TRUE(pumpUntil([&] {
        label = capture(TestForm->lblWrap->Handle());
        return label.rowsHave(0, 15, red);
    }));
    EXPECT_EQ(label.height, 30);
    EXPECT_TRUE(label.rowsHave(0, 15, red));   // first line
    EXPECT_TRUE(label.rowsHave(15, 30, red));  // the rest broke onto a second line
    EXPECT_EQ(label.at(label.width - 1, label.height - 1), white);

    // A disabled memo still draws its text in its font colour.
    Capture memo = capture(TestForm->memText->Handle());
    EXPECT_EQ(memo.at(memo.width - 1, memo.height - 1), RGB(0, 0, 0));
    EXPECT_TRUE(memo.rowsHave(0, 16, white));
    EXPECT_TRUE(memo.rowsHave(16, 32, white));  // the first line wrapped
}

TEST_F(ClassLibForms, ALabelWithoutWordWrapDrawsOneLineCutOffAtItsEdge)
{
    createAndShow();
    const COLORREF white = RGB(255, 255, 255);
    auto* label = new cl::TLabel(TestForm);
    label->setAutoSize(false);
    label->setBounds(8, 170, 120, 30);
    label->setColor(cl::clWhite);
    label->Font.setName("Arial");
    label->Font.setHeight(13);
    label->Font.setColor(cl::clRed);
    label->setCaption("one two three four five six seven eight nine ten eleven twelve");
    label->setParent(TestForm->Panel1);
    // Whether anything but the background is drawn in the columns and rows.
    auto drawnIn = [white](const Capture& c, int left, int right, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (c.at(x, y) != white) return true;
        return false;
    };
    Capture shown;
    ASSERT_TRUE(pumpUntil([&] {
        shown = capture(label->Handle());
        return drawnIn(shown, 0, shown.width, 0, 15);
    }));
    EXPECT_TRUE(drawnIn(shown, shown.width - 6, shown.width, 0, 15)) << "the line runs on to the edge";
    EXPECT_FALSE(drawnIn(shown, 0, shown.width, 15, 30)) << "no second line";

    // A line break in the text still starts a line.
    label->setCaption("one\r\ntwo");
    ASSERT_TRUE(pumpUntil([&] {
        shown = capture(label->Handle());
        return drawnIn(shown, 0, shown.width, 15, 30);
    }));
    EXPECT_FALSE(drawnIn(shown, shown.width - 6, shown.width, 0, 30));
}

// A list filled while shown draws, frame and scroll bar too, what a full
// repaint of it draws: it is filled without drawing, then painted once.
TEST_F(ClassLibForms, AShownListDrawsItsEntriesAndScrollBarAfterItIsFilled)
{
    createAndShow();
    testing_support::TemporaryFolder folder;
    for (int i = 0; i < 30; ++i) std::ofstream(folder.file(L"FILE" + std::to_wstring(i) + L".TXT").c_str()) << i;
    ASSERT_TRUE(CreateDirectoryW(folder.file(L"FEW").c_str(), nullptr));
    std::ofstream(folder.file(L"FEW\\ONE.TXT").c_str()) << 1;
    ASSERT_TRUE(CreateDirectoryW(folder.file(L"SOME").c_str(), nullptr));
    for (int i = 0; i < 8; ++i) std::ofstream(folder.file(L"SOME\\FILE" + std::to_wstring(i)).c_str()) << i;

    auto* list = new cl::TFileListBox(TestForm);
    list->setParent(TestForm->Panel1);
    list->setBounds(200, 120, 169, 73);
    const HWND hwnd = list->Handle();
    ASSERT_NE(hwnd, nullptr);
    auto drawn = [&] {
        RECT r{};
        GetWindowRect(hwnd, &r);
        Capture c;
        c.width = r.right - r.left;
        c.height = r.bottom - r.top;
        HDC source = GetWindowDC(hwnd);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) c.pixels.push_back(GetPixel(source, x, y));
        ReleaseDC(hwnd, source);
        return c.pixels;
    };
    auto painted = [&] {
        RECT update{};
        return !GetUpdateRect(hwnd, &update, FALSE) && !GetUpdateRect(TestForm->Panel1->Handle(), &update, FALSE);
    };

    // One entry and no scroll bar; many entries; fewer, with a larger thumb.
    for (const wchar_t* sub : {L"\\FEW", L"", L"\\SOME"}) {
        list->setDirectory(cl::ShortString::fromWide(folder.path() + sub));
        ASSERT_TRUE(pumpUntil(painted));
        const std::vector<COLORREF> afterFill = drawn();
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_EQ(afterFill, drawn()) << "filled from " << cl::ShortString::fromWide(sub).bytes();
        EXPECT_TRUE(IsWindowVisible(hwnd));
    }
    SCROLLINFO bar{};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_RANGE;
    ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &bar));
    EXPECT_EQ(bar.nMax, 7);
    EXPECT_EQ(SendMessageW(hwnd, LB_GETCOUNT, 0, 0), 8);
}

TEST_F(ClassLibForms, GraphicControlsNeverPaintOverTheWindowedControlsAboveThem)
{
    createAndShow();
    // A bevel beneath the OK button whose lower and right lines cross the
    // button's face; it is transparent, so nothing clips it by itself.
    cl::TButton* ok = TestForm->btnOK;
    auto* bevel = new cl::TBevel(TestForm);
    bevel->setBounds(ok->Left() - 8, ok->Top() - 8, ok->Width() / 2 + 8, ok->Height() / 2 + 8);
    bevel->setParent(ok->Parent());
    ASSERT_TRUE(IsWindowVisible(bevel->Handle()));

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    Capture button = capture(ok->Handle());
    EXPECT_EQ(button.at(5, button.height / 2 - 1), face) << "the bevel's lower line";
    EXPECT_EQ(button.at(button.width / 2 - 1, 5), face) << "the bevel's right line";
    // Beside the button the bevel's lines are drawn.
    Capture panel = capture(ok->Parent()->Handle());
    EXPECT_NE(panel.at(ok->Left() - 8, ok->Top()), panel.at(ok->Left() - 4, ok->Top())) << "its left line";
}

TEST_F(ClassLibForms, GraphicControlsOverlapInTheirOrderLaterAboveEarlier)
{
    createAndShow();
    // A bevel is a lowered box unless told otherwise: its top line is dark.
    const COLORREF line = GetSysColor(COLOR_BTNSHADOW), white = RGB(255, 255, 255);
    auto* panel = TestForm->Panel1;
    auto label = [&](int left) {
        auto* l = new cl::TLabel(TestForm);
        l->setAutoSize(false);
        l->setBounds(left, 140, 70, 24);
        l->setColor(cl::clWhite);
        l->setParent(panel);
        return l;
    };
    auto box = [&](int left) {
        auto* b = new cl::TBevel(TestForm);
        b->setBounds(left, 150, 80, 4);
        b->setParent(panel);
        return b;
    };
    // A line made after an opaque label lies above it; one made before, below.
    label(230);
    box(225);
    box(310);
    cl::TLabel* upper = label(315);
    Capture shown = capture(panel->Handle());
    EXPECT_EQ(shown.at(250, 150), line) << "the later line over the label";
    EXPECT_EQ(shown.at(302, 150), line) << "the line beside the label";
    EXPECT_EQ(shown.at(340, 150), white) << "the later label over the line";

    // Hidden, the upper label shows the line beneath it again, and shown,
    // covers it again, without anything else redrawing the form.
    upper->setVisible(false);
    EXPECT_TRUE(pumpUntil([&] { return capture(panel->Handle(), false).at(340, 150) == line; }));
    upper->setVisible(true);
    EXPECT_TRUE(pumpUntil([&] { return capture(panel->Handle(), false).at(340, 150) == white; }));
}

TEST_F(ClassLibForms, MouseMessagesReachTheHandlers)
{
    createAndShow();
    postClick(TestForm->btnOK->Handle());
    EXPECT_TRUE(pumpUntil([] { return TestForm->okClicks == 1; }));

    postClick(TestForm->imgSpot->Handle());
    EXPECT_TRUE(pumpUntil([] { return TestForm->spotClicks == 1; }));

    HWND spot = TestForm->imgSpot->Handle();
    PostMessageW(spot, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageW(spot, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    PostMessageW(spot, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageW(spot, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_TRUE(pumpUntil([] { return TestForm->spotDoubleClicks == 1; }));
    EXPECT_EQ(TestForm->spotClicks, 2);  // the first press of the double click
}

// Moves the pointer as the mouse does: through the system's input queue, so
// that the window under the pointer is found by hit-testing.
void pointerTo(int x, int y)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

TEST_F(ClassLibForms, MouseOverAControlWithoutHandlerDoesNotReachItsParent)
{
    // The pointer stays where an earlier test left it, and a window shown
    // under it gets a move: start from outside the form, and count from when
    // the form is up.
    pointerTo(1, 1);
    settle();
    createAndShow();
    TestForm->panelMoves = 0;
    auto moveOver = [](HWND hwnd, int dx) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        pointerTo((r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2);
    };
    // Over the label (and a bevel) the panel's handler must not run...
    moveOver(TestForm->lblQuiet->Handle(), 0);
    settle();
    moveOver(TestForm->lblQuiet->Handle(), 3);
    settle();
    moveOver(TestForm->Bevel1->Handle(), 0);
    settle();
    EXPECT_EQ(TestForm->panelMoves, 0);
    // ...over the panel itself it does. The system may merge quick moves into
    // one, so a move that is lost that way is made again.
    RECT panel{};
    GetWindowRect(TestForm->Panel1->Handle(), &panel);
    bool reached = false;
    for (int attempt = 0; attempt < 10 && !reached; ++attempt) {
        pointerTo(panel.left + 380 + attempt, panel.top + 180);
        reached = pumpUntil([] { return TestForm->panelMoves > 0; }, 300);
    }
    EXPECT_TRUE(reached);

    // The hit test itself: the label and the bevel take the point, not the
    // panel beneath.
    auto centre = [](HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    EXPECT_EQ(WindowFromPoint(centre(TestForm->lblQuiet->Handle())), TestForm->lblQuiet->Handle());
    EXPECT_EQ(WindowFromPoint(centre(TestForm->Bevel1->Handle())), TestForm->Bevel1->Handle());
}

TEST_F(ClassLibForms, ModalFormReturnsWhenClosed)
{
    createAndShow();
    cl::Application().CreateForm(TestDialog);
    postClick(TestDialog->btnClose->Handle());
    int result = TestDialog->ShowModal();
    EXPECT_EQ(result, cl::mrCancel);
    EXPECT_FALSE(IsWindowVisible(TestDialog->Handle()));
    EXPECT_TRUE(IsWindowEnabled(TestForm->Handle()));
}

TEST_F(ClassLibForms, AFurtherFormMakesItsWindowsWhenFirstShownWithWhatWasSetBefore)
{
    createAndShow();
    TTestForm* second = nullptr;
    cl::Application().CreateForm(second);
    EXPECT_EQ(second->created, 1) << "its create handler ran at once";
    EXPECT_FALSE(second->handleAllocated());
    EXPECT_FALSE(second->btnOK->handleAllocated());

    // Set and read before the window exists.
    second->lblWrap->setCaption("Set before the window");
    second->memText->AddLine("added");
    second->cmbChoice->setItemIndex(1);
    second->btnOK->setVisible(false);
    second->setCaption("Second form");
    EXPECT_EQ(second->cmbChoice->ItemIndex(), 1);
    const int designedWidth = second->ClientWidth();
    EXPECT_GT(designedWidth, 0);

    second->Show();
    ASSERT_TRUE(second->handleAllocated());
    EXPECT_EQ(second->shown, 1);
    EXPECT_FALSE(second->visibleDuringShow) << "the show handler still runs before the window is seen";
    EXPECT_EQ(windowText(second->Handle()), L"Second form");
    EXPECT_EQ(windowText(second->lblWrap->Handle()), L"Set before the window");
    EXPECT_EQ(SendMessageW(second->cmbChoice->Handle(), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageW(second->cmbChoice->Handle(), CB_GETCOUNT, 0, 0), 2);
    const std::wstring memo = windowText(second->memText->Handle());
    EXPECT_EQ(memo.substr(memo.size() - 5), L"added");
    EXPECT_FALSE(IsWindowVisible(second->btnOK->Handle()));
    EXPECT_EQ(GetAncestor(second->btnOK->Handle(), GA_ROOT), second->Handle());
    EXPECT_EQ(second->ClientWidth(), designedWidth);

    // A selection out of the list selects nothing, with a window or without.
    TTestForm* third = nullptr;
    cl::Application().CreateForm(third);
    third->cmbChoice->setItemIndex(5);
    EXPECT_EQ(third->cmbChoice->ItemIndex(), -1);
    EXPECT_EQ(SendMessageW(third->cmbChoice->Handle(), CB_GETCURSEL, 0, 0), -1);
}

TEST_F(ClassLibForms, TheMainWindowLeavesTheScreenBeforeItsControlsAreFreed)
{
    createAndShow();
    HWND form = TestForm->Handle();
    HWND button = TestForm->btnOK->Handle();
    bool visibleInHandler = true, buttonInHandler = false;
    TestForm->OnDestroy = [&](cl::TObject*) {
        visibleInHandler = IsWindowVisible(form) != FALSE;
        buttonInHandler = IsWindow(button) != FALSE;
    };
    cl::Application().DestroyForms();
    EXPECT_FALSE(visibleInHandler);
    EXPECT_TRUE(buttonInHandler) << "the destroy handler still finds its controls";
    EXPECT_FALSE(IsWindow(form));
    EXPECT_FALSE(IsWindow(button));
}

TEST_F(ClassLibForms, MessageBoxesGoThroughTheApplication)
{
    answer = IDCANCEL;
    EXPECT_EQ(cl::Application().MessageBox("Question?", "Quit", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Question?");
    EXPECT_EQ(boxes[0].caption, L"Quit");
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
}

// A form whose create handler fails half way.
struct TThrowingForm : TTestForm {
    TThrowingForm() { onCreate = [] { throw cl::EConvertError(L"'x1' は有効な整数ではありません"); }; }
};

TEST_F(ClassLibForms, ExceptionInCreateHandlerIsShownAndCreationGoesOn)
{
    cl::Application().setTitle("KAVRO FD Creation Utility");
    TThrowingForm* form = nullptr;
    cl::Application().CreateForm(form);
    ASSERT_NE(form->Handle(), nullptr);
    EXPECT_EQ(form->created, 1);
    EXPECT_EQ(form->cmbChoice->ItemCount(), 2);  // what ran before the error stays
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"'x1' は有効な整数ではありません。");
    EXPECT_EQ(boxes[0].caption, L"KAVRO FD Creation Utility");
    EXPECT_EQ(boxes[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));

    // A message that already ends in the Japanese full stop gets no second one.
    boxes.clear();
    cl::Application().ShowException(L"ストリーム読み込みエラー。");
    EXPECT_EQ(boxes.at(0).text, L"ストリーム読み込みエラー。");
}

TEST_F(ClassLibForms, ShowHandlerRunsBeforeTheWindowIsVisibleAndOnlyWhenShown)
{
    createAndShow();
    EXPECT_EQ(TestForm->shown, 1);
    EXPECT_FALSE(TestForm->visibleDuringShow);

    ShowWindow(TestForm->Handle(), SW_MINIMIZE);
    settle();
    ShowWindow(TestForm->Handle(), SW_RESTORE);
    settle();
    EXPECT_EQ(TestForm->shown, 1);  // restoring is no new showing

    TestForm->Hide();
    TestForm->Show();
    EXPECT_EQ(TestForm->shown, 2);
}

TEST_F(ClassLibForms, ClosingTheMainFormEndsTheLoopOnceTheHandlerHasReturned)
{
    cl::Application().CreateForm(TestForm);
    bool handlerFinished = false;
    TestForm->onShow = [] { postClick(TestForm->btnOK->Handle()); };
    TestForm->onOK = [&] {
        TestForm->Close();
        handlerFinished = true;
    };
    bool destroyHandlerRan = false;
    TestForm->OnDestroy = [&](cl::TObject*) { destroyHandlerRan = true; };
    cl::Application().Run();
    EXPECT_TRUE(handlerFinished);
    EXPECT_TRUE(destroyHandlerRan);
    EXPECT_EQ(cl::Application().MainForm(), nullptr);
}

TEST_F(ClassLibForms, CloseRequestToTheApplicationWindowEndsTheProgram)
{
    cl::Application().CreateForm(TestForm);
    TestForm->onShow = [] { PostMessageW(cl::Application().Handle(), WM_CLOSE, 0, 0); };
    wchar_t caption[64] = {};
    GetWindowTextW(cl::Application().Handle(), caption, 64);
    EXPECT_STREQ(caption, L"Class library tests");
    cl::Application().Run();
    SUCCEED();  // Run returned
}

TEST_F(ClassLibForms, BorderStyleSwitchKeepsPlaceAndOuterSize)
{
    createAndShow();
    SetWindowPos(TestForm->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RECT before{};
    GetWindowRect(TestForm->Handle(), &before);
    HWND old = TestForm->Handle();

    TestForm->setBorderStyle(cl::bsDialog);
    settle();
    HWND fresh = TestForm->Handle();
    RECT after{};
    GetWindowRect(fresh, &after);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_TRUE(GetWindowLongW(fresh, GWL_STYLE) & WS_CAPTION);
    EXPECT_FALSE(GetWindowLongW(fresh, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWindowVisible(fresh));
    EXPECT_EQ(GetAncestor(TestForm->btnOK->Handle(), GA_ROOT), fresh);
    EXPECT_LT(TestForm->ClientHeight(), 240);  // the caption bar took its share
    EXPECT_EQ(TestForm->Panel1->Height(), TestForm->ClientHeight());
}

TEST_F(ClassLibForms, ExceptionInAClickHandlerIsShownAndTheFormGoesOn)
{
    createAndShow();
    TestForm->onOK = [] { throw cl::EReadError(); };
    postClick(TestForm->btnOK->Handle());
    ASSERT_TRUE(pumpUntil([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0].text, L"ストリーム読み込みエラー。");
    TestForm->onOK = nullptr;
    postClick(TestForm->btnOK->Handle());
    EXPECT_TRUE(pumpUntil([] { return TestForm->okClicks == 2; }));
}

TEST_F(ClassLibForms, KeyboardMovesBetweenControlsAndPressesAccessKeys)
{
    createAndShow();
    HWND ok = TestForm->btnOK->Handle();
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == ok; }));
    auto key = [](UINT msg, WPARAM vk) {
        PostMessageW(GetFocus(), msg, vk, 0);
        settle();
    };
    key(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(GetFocus(), TestForm->btnExit->Handle());
    key(WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(GetFocus() == TestForm->cmbChoice->Handle() || IsChild(TestForm->cmbChoice->Handle(), GetFocus()));
    key(WM_SYSCHAR, 'e');
    EXPECT_EQ(TestForm->exitClicks, 1);
}

}  // namespace
