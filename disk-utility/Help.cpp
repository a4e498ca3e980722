/*
 * Ties the component and handler names of the help form's layout to the members of TfrmHelp.
 */
#include "Help.h"

#include "Main.h"

// Null until DiskUtilityMain passes it to CreateForm, after the main form and before the selection
// form.
TfrmHelp* frmHelp = nullptr;

void TfrmHelp::bindLayout(cl::TLayoutBinder& b)
{
    b.component("Panel1", Panel1);
    b.component("Image1", Image1);
    b.component("Image2", Image2);
    b.component("memHelp", memHelp);
    b.component("imgHelp", imgHelp);
    b.component("lblTrade", lblTrade);
    b.component("btnOK", btnOK);
    b.handler("FormCreate", this, &TfrmHelp::FormCreate);
    b.handler("FormShow", this, &TfrmHelp::FormShow);
    b.handler("btnOKClick", this, &TfrmHelp::btnOKClick);
}

// Handlers still to be written.
void TfrmHelp::FormCreate(cl::TObject*) {}
void TfrmHelp::FormShow(cl::TObject*) {}
void TfrmHelp::btnOKClick(cl::TObject*) {}
