#include "flopkit/Selptr1.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/Convert.h"
#include "flopkit/DiskTools.h"
#include "flopkit/Main.h"

#include <windows.h>

TfrmSel* frmSel = nullptr;

namespace {

// What a missing ITEM key reads as.
const char* const DefaultItem = "KAVRO Nimbra,flopkit.inf";

ShortString ItemKey(int n) { return "ITEM" + cl::IntToStr(n); }

// The list entry n (from 1), read from the file at this moment.
ShortString ReadItem(const ShortString& InfPath, int n)
{
    return ReadInfString(InfPath, "Multi", ItemKey(n), DefaultItem);
}

}  // namespace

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
    b.handler("FormCreate", this, &TfrmSel::FormCreate);
    b.handler("FormShow", this, &TfrmSel::FormShow);
    b.handler("cmbSelPrnChange", this, &TfrmSel::cmbSelPrnChange);
    b.handler("Button1Click", this, &TfrmSel::Button1Click);
    b.handler("Button2Click", this, &TfrmSel::Button2Click);
}

void TfrmSel::FormCreate(cl::TObject*)
{
    ItemCount = FKForm->ListCount;
    InfPath = FKForm->MultiInfPath;
    Label1->setCaption(FKForm->TitleText);
    Button2->setCaption(FKForm->QuitText);
    if (ItemCount >= 1) FillPrinterList(cl::ProfileSection(InfPath, "Multi"));
    lblSelPrn->setCaption(cmbSelPrn->Item(cmbSelPrn->ItemIndex()));
}

void TfrmSel::FillPrinterList(const cl::ProfileSection& Multi)
{
    // Names are listed as they come: unsorted, empty and repeated ones too.
    // The section is read once: key by key, a long (or broken) list takes
    // seconds. The box has no window yet (the dialog makes it when first
    // shown), so the entries cost nothing to draw. The first entry is
    // selected once the list is full, which nothing can tell from selecting
    // it after each entry: the selection sends no change event.
    for (int i = 1; i <= ItemCount; ++i)
        cmbSelPrn->AddItem(GetListField(ReadInfString(Multi, ItemKey(i), DefaultItem), 0));
    cmbSelPrn->setItemIndex(0);
}

void TfrmSel::FormShow(cl::TObject*)
{
    setTopmost(true);
    cl::Application().ProcessMessages();
}

void TfrmSel::cmbSelPrnChange(cl::TObject*) { lblSelPrn->setCaption(cmbSelPrn->Item(cmbSelPrn->ItemIndex())); }

void TfrmSel::Button1Click(cl::TObject*)
{
    // The entry is read again from the file at its position; the list's
    // text is not used. No selection reads ITEM0, which gives the default.
    FKForm->SelectedInf = GetListField(ReadItem(InfPath, cmbSelPrn->ItemIndex() + 1), 1);
    FKForm->PrinterChosen = true;
    setTopmost(false);
    Close();
}

void TfrmSel::Button2Click(cl::TObject*)
{
    FKForm->PrinterChosen = false;
    setTopmost(false);
    Close();
}
