// The class library's own test forms: one control of each kind, with
// handlers that record what reached them.
#pragma once

#include "Application.h"
#include "Bevel.h"
#include "Button.h"
#include "ComboBox.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Panel.h"
#include "Timer.h"

#include <functional>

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
    bool visibleDuringShow = true;
    int okClicks = 0;
    int exitClicks = 0;
    int spotClicks = 0;
    int spotDoubleClicks = 0;
    int panelMoves = 0;
    int choiceChanges = 0;

    // Test hooks: what the handlers do besides recording.
    std::function<void()> onCreate;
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
    void Panel1MouseMove(cl::TObject*, cl::TShiftState, int, int) { ++panelMoves; }
    void cmbChoiceChange(cl::TObject*) { ++choiceChanges; }

protected:
    void bindLayout(cl::TLayoutBinder& b) override;
};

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

extern TTestForm* TestForm;
extern TTestDialog* TestDialog;
