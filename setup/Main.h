// The setup starter's window: it starts the installer menu in its
// install-at-once mode and waits, minimized, until the menu closes it.
#pragma once

#include "classlib/controls/Button.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Form.h"

#include <string>

class TForm1 : public cl::TForm {
public:
    cl::TPanel* Panel1 = nullptr;
    cl::TLabel* Label1 = nullptr;
    cl::TButton* Button1 = nullptr;

    const char* className() const override { return "TForm1"; }

    void FormShow(cl::TObject* Sender);
    void Button1Click(cl::TObject* Sender);

protected:
    void bindLayout(cl::TLayoutBinder& b) override;
    bool handleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
};

extern TForm1* Form1;

// The command that starts the installer menu from the folder, with the
// program's path quoted; empty when it would be longer than 254 characters.
// The menu's file is found whatever the letter case of its name.
std::wstring MenuCommand(const std::wstring& folder);
