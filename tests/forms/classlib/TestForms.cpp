/*
 * Ties the two test forms to their layouts: each bindLayout hands the binder the layout's
 * component names with the pointers that belong to them, and its handler names with the methods to
 * run. When an event arrives, the form's handlers record it first and then run the matching test
 * hook if one is set, so a hook sees the count already raised. The forms are reached through two
 * global pointers that start as null.
 */
#include "tests/forms/classlib/TestForms.h"

TTestForm* TestForm = nullptr;
TTestDialog* TestDialog = nullptr;

void TTestForm::bindLayout(cl::TLayoutBinder& b)
{
    b.component("Panel1", Panel1);
    b.component("lblWrap", lblWrap);
    b.component("lblAuto", lblAuto);
    b.component("lblQuiet", lblQuiet);
    b.component("Bevel1", Bevel1);
    b.component("Bevel2", Bevel2);
    b.component("imgSpot", imgSpot);
    b.component("memText", memText);
    b.component("cmbChoice", cmbChoice);
    b.component("btnOK", btnOK);
    b.component("btnExit", btnExit);
    b.component("Timer1", Timer1);
    b.handler("FormCreate", this, &TTestForm::FormCreate);
    b.handler("FormShow", this, &TTestForm::FormShow);
    b.handler("FormDestroy", this, &TTestForm::FormDestroy);
    b.handler("btnOKClick", this, &TTestForm::btnOKClick);
    b.handler("btnExitClick", this, &TTestForm::btnExitClick);
    b.handler("imgSpotClick", this, &TTestForm::imgSpotClick);
    b.handler("imgSpotDblClick", this, &TTestForm::imgSpotDblClick);
    b.handler("Panel1MouseMove", this, &TTestForm::Panel1MouseMove);
    b.handler("cmbChoiceChange", this, &TTestForm::cmbChoiceChange);
}

void TTestForm::FormCreate(cl::TObject*)
{
    ++created;
    cmbChoice->AddItem("first");
    cmbChoice->AddItem("second");
    // Index 0 exists only once the items are added, so the choice comes last; it leaves "first" as
    // the caption that OtherProcessTest reads.
    cmbChoice->setItemIndex(0);
    if (onCreate) onCreate();
}

void TTestForm::FormShow(cl::TObject*)
{
    ++shown;
    // Asked of the window itself and stored before the hook runs, so the hook can't change the
    // answer.
    visibleDuringShow = IsWindowVisible(Handle()) != FALSE;
    if (onShow) onShow();
}

void TTestForm::FormDestroy(cl::TObject*) { ++destroyed; }

void TTestForm::btnOKClick(cl::TObject*)
{
    ++okClicks;
    if (onOK) onOK();
}

void TTestForm::btnExitClick(cl::TObject*)
{
    ++exitClicks;
    Close();
}

void TTestDialog::bindLayout(cl::TLayoutBinder& b)
{
    b.component("btnClose", btnClose);
    b.handler("FormShow", this, &TTestDialog::FormShow);
    b.handler("btnCloseClick", this, &TTestDialog::btnCloseClick);
}
