/*
 * Ties the component and handler names of the selection form's layout to the members of TfrmSel.
 */
#include "Selptr1.h"

#include "Main.h"

// Null until DiskUtilityMain passes it to CreateForm, as the last of the three forms.
TfrmSel* frmSel = nullptr;

void TfrmSel::bindLayout(cl::TLayoutBinder& b)
{
    b.component("Panel1", Panel1);
    b.component("Image1", Image1);
    b.component("Label1", Label1);
    b.component("Bevel2", Bevel2);
    b.component("Image2", Image2);
    b.component("Bevel1", Bevel1);
    b.component("lblSelPrn", lblSelPrn);
    b.component("Panel2", Panel2);
    b.component("cmbSelPrn", cmbSelPrn);
    b.component("Button1", Button1);
    b.component("Button2", Button2);
    // The two buttons have separate handlers, so swapping these names would compile and exchange
    // what the buttons do.
    b.handler("FormCreate", this, &TfrmSel::FormCreate);
    b.handler("FormShow", this, &TfrmSel::FormShow);
    b.handler("cmbSelPrnChange", this, &TfrmSel::cmbSelPrnChange);
    b.handler("Button1Click", this, &TfrmSel::Button1Click);
    b.handler("Button2Click", this, &TfrmSel::Button2Click);
}

// Handlers still to be written.
void TfrmSel::FormCreate(cl::TObject*) {}
void TfrmSel::FormShow(cl::TObject*) {}
void TfrmSel::cmbSelPrnChange(cl::TObject*) {}
void TfrmSel::Button1Click(cl::TObject*) {}
void TfrmSel::Button2Click(cl::TObject*) {}
