// The help dialog: how to install the driver from the disks made, and the
// trademark line; in Japanese mode a picture of the Japanese help.
#pragma once

#include "classlib/controls/Button.h"
#include "classlib/controls/Image.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Memo.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Form.h"

class TfrmHelp : public cl::TForm {
public:
    cl::TPanel* Panel1 = nullptr;
    cl::TImage* Image1 = nullptr;
    cl::TImage* Image2 = nullptr;
    cl::TMemo* memHelp = nullptr;
    cl::TImage* imgHelp = nullptr;
    cl::TLabel* lblTrade = nullptr;
    cl::TButton* btnOK = nullptr;

    const char* className() const override { return "TfrmHelp"; }

    void FormCreate(cl::TObject* Sender);
    void FormShow(cl::TObject* Sender);
    void btnOKClick(cl::TObject* Sender);

protected:
    void bindLayout(cl::TLayoutBinder& b) override;
};

extern TfrmHelp* frmHelp;
