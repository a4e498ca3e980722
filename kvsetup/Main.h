// The installer menu's window: three choices (install the printer driver,
// the driver disk creation utility, quit), the welcome lines of SETUP.INF's
// printer in the Windows language, hover halos and an info area.
#pragma once

#include "classlib/controls/Bevel.h"
#include "classlib/controls/Button.h"
#include "classlib/controls/Image.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Memo.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Application.h"
#include "classlib/framework/Form.h"
#include "classlib/framework/Timer.h"

#include <cstdint>
#include <string>

using cl::ShortString;

class TForm1 : public cl::TForm {
public:
    // Components, in the order of the layout.
    cl::TLabel* lblIni = nullptr;
    cl::TButton* btnTst1 = nullptr;
    cl::TPanel* Panel1 = nullptr;
    cl::TImage* imgMain = nullptr;
    cl::TLabel* Label4 = nullptr;
    cl::TImage* imgSRC = nullptr;
    cl::TLabel* lblVer = nullptr;
    cl::TImage* imgWork = nullptr;
    cl::TImage* imgWorkS = nullptr;
    cl::TLabel* Label1 = nullptr;
    cl::TLabel* Label5 = nullptr;
    cl::TImage* imgSepa = nullptr;
    cl::TImage* imgLight1 = nullptr;
    cl::TImage* imgLight2 = nullptr;
    cl::TImage* imgLight3 = nullptr;
    cl::TImage* Image1 = nullptr;
    cl::TLabel* Label3 = nullptr;
    cl::TLabel* Label2 = nullptr;
    cl::TBevel* Bevel1 = nullptr;
    cl::TBevel* Bevel2 = nullptr;
    cl::TBevel* Bevel3 = nullptr;
    cl::TBevel* Bevel4 = nullptr;
    cl::TImage* imgInfo = nullptr;
    cl::TImage* imgON = nullptr;
    cl::TImage* imgOFF = nullptr;
    cl::TImage* Image2 = nullptr;
    cl::TLabel* Label6 = nullptr;
    cl::TPanel* Panel2 = nullptr;
    cl::TLabel* lblTrad = nullptr;
    cl::TMemo* memWel = nullptr;
    cl::TBitBtn* BitBtn3 = nullptr;
    cl::TBitBtn* btbInst = nullptr;
    cl::TBitBtn* btbFkit = nullptr;
    cl::TBitBtn* BitBtn1 = nullptr;
    cl::TTimer* Timer1 = nullptr;

    // The form's state.
    ShortString LangCode;              // EN, FR, DE, IT, ES or PT; the SETUP.INF key of the command
    // The command that starts the driver's setup program: the program path
    // (ProgramDir and the SETUP.INF value's program) quoted, then the
    // value's arguments. Empty when there is no program or the two do not
    // fit 254 characters.
    std::wstring DriverSetupCommand;
    std::wstring ProgramDir;           // folder of the program file, ending in "\"
    std::int16_t SetMode = 0;          // 1: "/SET", install at once
    std::int16_t AutoOff = 0;          // 0: "/AUTO", close while a watched module is loaded
    std::int16_t LangIndex = 0;        // 1 FR, 2 DE, 3 IT, 4 PT, 5 ES, 6 EN
    ShortString PrinterName;
    ShortString WelcomeText[3];        // by CdMode; a pattern whose "%s" takes PrinterName
    ShortString DescriptionText[3];
    ShortString HowToStartText[3];
    bool InfoOpen = false;             // the info area is shown
    std::int16_t SavedHeight = 0;      // the compact height
    std::int16_t LightOn1 = 0;         // the halo behind btbInst, btbFkit, BitBtn3 is shown
    std::int16_t LightOn2 = 0;
    std::int16_t LightOn3 = 0;
    std::int16_t HoverButton = 0;      // 1 to 3: the button of the last button mouse event
    std::int16_t CdMode = 0;           // 0 driver only, 1 with the companion help program
    bool ChoiceMade = false;           // a choice is under way; further clicks are dropped

    const char* className() const override { return "TForm1"; }

    // Handlers bound by the layout.
    void FormCreate(cl::TObject* Sender);
    void FormShow(cl::TObject* Sender);
    void FormDestroy(cl::TObject* Sender);
    void btbInstClick(cl::TObject* Sender);
    void btbFkitClick(cl::TObject* Sender);
    void BitBtn3Click(cl::TObject* Sender);
    void imgInfoClick(cl::TObject* Sender);
    void BitBtn1Click(cl::TObject* Sender);
    void btnTst1Click(cl::TObject* Sender);
    void Timer1Timer(cl::TObject* Sender);
    void FormMouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void Panel1MouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void Panel2MouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void imgLight1MouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void imgLight2MouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void btbInstMouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void btbFkitMouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);
    void BitBtn3MouseMove(cl::TObject* Sender, cl::TShiftState Shift, int X, int Y);

    // Start-up, SETUP.INF and texts.
    void ReadWindowsLanguage();
    void ReadSetupInf(const ShortString& FileName, const ShortString& Section, const ShortString& Key);
    void ForceEnglish();
    void SetLanguageTexts(std::int16_t Index);

    // The loaded-module check and the program starts.
    bool WatchedModuleLoaded();
    void RunDriverSetup();

    // Sounds are named but never played.
    virtual void PlayWave(const ShortString& FileName);

protected:
    void bindLayout(cl::TLayoutBinder& b) override;

private:
    // The halos: the clear step and the button step for button k.
    void ClearHalos();
    void HoverOver(std::int16_t k);
    // Opens or closes the info area.
    void ToggleInfoArea();
};

extern TForm1* Form1;

// The command for the driver's setup program: the program path of `value`
// (a path relative to `programDir`, quoted or not, as the profile read left
// it) after `programDir`, quoted, then the value's arguments as they are.
// Empty when the value names no program, or when `programDir` and `value`
// together exceed 254 characters.
std::wstring DriverSetupCommandFor(const std::wstring& programDir, const std::wstring& value);
