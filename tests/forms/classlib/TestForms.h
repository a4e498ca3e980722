// The class library's own test forms: one control of each kind, with
// handlers that record what reached them.
#pragma once

#include "classlib/controls/Bevel.h"
#include "classlib/controls/Button.h"
#include "classlib/controls/ComboBox.h"
#include "classlib/controls/Image.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Memo.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Application.h"
#include "classlib/framework/Form.h"
#include "classlib/framework/Timer.h"

#include <functional>

// A form whose handlers leave their traces in public counters, which a test reads after it has
// driven the controls. The component pointers start as null and are given to the binder by name,
// so a control renamed here must be renamed in bindLayout too.
class TTestForm : public cl::TForm {
public:
    cl::TPanel* Panel1 = nullptr;
    cl::TLabel* lblWrap = nullptr;
    cl::TLabel* lblAuto = nullptr;
    cl::TLabel* lblQuiet = nullptr;
    cl::TBevel* Bevel1 = nullptr;
    cl::TBevel* Bevel2 = nullptr;
    cl::TImage* imgSpot = nullptr;
    cl::TMemo* memText = nullptr;
    cl::TComboBox* cmbChoice = nullptr;
    cl::TButton* btnOK = nullptr;
    cl::TBitBtn* btnExit = nullptr;
    cl::TTimer* Timer1 = nullptr;

    // What reached the handlers.
    int created = 0;
    int shown = 0;
    int destroyed = 0;
    // Starts as true, unlike the counters, so a false shows that FormShow ran and found the window
    // not yet visible.
    bool visibleDuringShow = true;
    int okClicks = 0;
    int exitClicks = 0;
    int spotClicks = 0;
    int spotDoubleClicks = 0;
    int panelMoves = 0;
    int choiceChanges = 0;

    // Test hooks: what the handlers do besides recording.
    std::function<void()> onCreate;
    // Hooks may stay empty: the handlers test them before the call.
    std::function<void()> onShow;
    std::function<void()> onOK;

    const char* className() const override { return "TTestForm"; }
    void FormCreate(cl::TObject*);
    void FormShow(cl::TObject*);
    void FormDestroy(cl::TObject*);
    void btnOKClick(cl::TObject*);
    void btnExitClick(cl::TObject*);
    void imgSpotClick(cl::TObject*) { ++spotClicks; }
    void imgSpotDblClick(cl::TObject*) { ++spotDoubleClicks; }
    // Counts the call and drops the shift state and position, so a test learns that a move arrived
    // but not where.
    void Panel1MouseMove(cl::TObject*, cl::TShiftState, int, int) { ++panelMoves; }
    void cmbChoiceChange(cl::TObject*) { ++choiceChanges; }

protected:
    void bindLayout(cl::TLayoutBinder& b) override;
};

// A second form with one button, whose click closes it.
class TTestDialog : public cl::TForm {
public:
    cl::TButton* btnClose = nullptr;
    bool topmostDuringShow = false;

    const char* className() const override { return "TTestDialog"; }
    void FormShow(cl::TObject*) {}
    void btnCloseClick(cl::TObject*) { Close(); }

protected:
    void bindLayout(cl::TLayoutBinder& b) override;
};

// Defined as null in TestForms.cpp; the test program passes TestForm to CreateForm before it calls
// Run.
extern TTestForm* TestForm;
extern TTestDialog* TestDialog;
