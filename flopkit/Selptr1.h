// The printer choice dialog: the printers listed in the INF read at start;
// OK picks one, Quit ends the utility.
#pragma once

#include "classlib/controls/Bevel.h"
#include "classlib/controls/Button.h"
#include "classlib/controls/ComboBox.h"
#include "classlib/controls/Image.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Form.h"
#include "classlib/runtime/ProfileSection.h"

#include <cstdint>

class TfrmSel : public cl::TForm {
public:
    cl::TPanel* Panel1 = nullptr;
    cl::TImage* Image1 = nullptr;
    cl::TLabel* Label1 = nullptr;
    cl::TBevel* Bevel2 = nullptr;
    cl::TImage* Image2 = nullptr;
    cl::TBevel* Bevel1 = nullptr;
    cl::TLabel* lblSelPrn = nullptr;
    cl::TPanel* Panel2 = nullptr;
    cl::TComboBox* cmbSelPrn = nullptr;
    cl::TButton* Button1 = nullptr;
    cl::TButton* Button2 = nullptr;

    std::int16_t ItemCount = 0;  // entries of the list, from the wizard's ListCount
    cl::ShortString InfPath;     // the INF that holds the list

    const char* className() const override { return "TfrmSel"; }

    void FormCreate(cl::TObject* Sender);
    void FormShow(cl::TObject* Sender);
    void cmbSelPrnChange(cl::TObject* Sender);
    void Button1Click(cl::TObject* Sender);
    void Button2Click(cl::TObject* Sender);

protected:
    void bindLayout(cl::TLayoutBinder& b) override;

private:
    // Adds the printer names of ITEM1 to ItemCount, selecting the first.
    void FillPrinterList(const cl::ProfileSection& Multi);
};

extern TfrmSel* frmSel;
