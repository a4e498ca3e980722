#include "flopkit/Help.h"

#include "classlib/framework/Application.h"
#include "flopkit/Main.h"

#include <windows.h>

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

void TfrmHelp::FormCreate(cl::TObject*)
{
    // The content is fixed here, in the language the wizard's creation left.
    if (FKForm->JapaneseMode) {
        memHelp->setVisible(false);
        imgHelp->setVisible(true);
    }
    // Only the European rows have paragraphs (Japanese shows the picture),
    // so they are in the Western code page; each is cut at 255 bytes. The
    // lines are added in Japanese mode too, where the memo stays hidden.
    for (const char* paragraph : {FKForm->HelpText1, FKForm->HelpText2, FKForm->HelpText3})
        memHelp->AddLine(ShortString(paragraph, cl::CodePage::Western));
    lblTrade->setCaption(FKForm->Trademark);
}

void TfrmHelp::FormShow(cl::TObject*)
{
    setTopmost(true);
    cl::Application().ProcessMessages();
}

void TfrmHelp::btnOKClick(cl::TObject*) { Close(); }
