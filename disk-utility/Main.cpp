/*
 * Connects the main form's layout to its members and holds the globals that other code reaches it
 * through. bindLayout registers the components by name first, then the event handlers together
 * with this object. The remaining methods are called as handlers or directly by code.
 */
#include "Main.h"

#include "Help.h"
#include "Selptr1.h"

// Global rather than a form member, so it can be read without a form; it starts as false.
bool ContinueCopy = false;
// Null until DiskUtilityMain passes it to CreateForm. ReadInfString in DiskTools.cpp tests it
// before use, so INF values can be read while there is no form.
TFKForm* FKForm = nullptr;

void TFKForm::bindLayout(cl::TLayoutBinder& b)
{
    // The names are plain strings that the compiler cannot compare with the layout. Each one is
    // spelled like its member; renaming one side alone still compiles here if the string is
    // forgotten.
    b.component("Panel1", Panel1);
    b.component("Image1", Image1);
    b.component("Bevel1", Bevel1);
    b.component("imgInf", imgInf);
    b.component("lblMes", lblMes);
    b.component("cmbFDDrive", cmbFDDrive);
    b.component("lblCSF", lblCSF);
    b.component("lblDSF", lblDSF);
    b.component("lblSFile", lblSFile);
    b.component("lblDFile", lblDFile);
    b.component("imgFDOver", imgFDOver);
    b.component("imgFDWriteP", imgFDWriteP);
    b.component("imgFD", imgFD);
    b.component("imgCD", imgCD);
    b.component("imgCNG", imgCNG);
    b.component("btbCan", btbCan);
    b.component("btbOK", btbOK);
    b.component("btbCopy", btbCopy);
    b.component("imgFDin", imgFDin);
    b.component("dlbCDROM", dlbCDROM);
    b.component("flbCDROM", flbCDROM);
    b.component("btbBack", btbBack);
    b.component("imgREQ", imgREQ);
    b.component("lblReq", lblReq);
    b.component("btnHelp", btnHelp);
    b.component("lblNote", lblNote);
    // ReadInfString turns this label navy when an INF value is missing or empty, and leaves the
    // colour alone while the pointer is null.
    b.component("lblVer", lblVer);
    b.component("btnErr", btnErr);
    b.component("imgHold", imgHold);
    b.component("lblHold", lblHold);
    b.component("Bevel2", Bevel2);
    b.component("Bevel3", Bevel3);
    b.component("imgSFD", imgSFD);
    b.component("imgSFDg", imgSFDg);
    b.component("imgDebug", imgDebug);

    // Each handler is registered as a name, this object and a member function, so all three must
    // agree when a handler is renamed or added.
    b.handler("FormCreate", this, &TFKForm::FormCreate);
    b.handler("FormShow", this, &TFKForm::FormShow);
    b.handler("FormDestroy", this, &TFKForm::FormDestroy);
    b.handler("Image1Click", this, &TFKForm::Image1Click);
    b.handler("imgDebugDblClick", this, &TFKForm::imgDebugDblClick);
    b.handler("btbOKClick", this, &TFKForm::btbOKClick);
    b.handler("btbBackClick", this, &TFKForm::btbBackClick);
    b.handler("btbCanClick", this, &TFKForm::btbCanClick);
    b.handler("btnErrClick", this, &TFKForm::btnErrClick);
    b.handler("btbCopyClick", this, &TFKForm::btbCopyClick);
    b.handler("btnHelpClick", this, &TFKForm::btnHelpClick);
    b.handler("dlbCDROMChange", this, &TFKForm::dlbCDROMChange);
}

// Handlers still to be written.
void TFKForm::FormCreate(cl::TObject*) {}
void TFKForm::FormShow(cl::TObject*) {}
void TFKForm::FormDestroy(cl::TObject*) {}
void TFKForm::Image1Click(cl::TObject*) {}
void TFKForm::imgDebugDblClick(cl::TObject*) {}
void TFKForm::btbOKClick(cl::TObject*) {}
void TFKForm::btbBackClick(cl::TObject*) {}
void TFKForm::btbCanClick(cl::TObject*) {}
void TFKForm::btnErrClick(cl::TObject*) {}
void TFKForm::btbCopyClick(cl::TObject*) {}
void TFKForm::btnHelpClick(cl::TObject*) {}
void TFKForm::dlbCDROMChange(cl::TObject*) {}
// From here to CopyDisk the methods have no entry in bindLayout, so the layout cannot reach them
// by name through it; they run when code calls them.
void TFKForm::CreateDiskIcons() {}
void TFKForm::ShowDisksNeeded() {}
// The literal goes through the const char* constructor, so the result carries the Western code
// page, not the system's.
ShortString TFKForm::ReadWindowsLanguage() { return "EN"; }
void TFKForm::ReadPrinterInfo() {}
void TFKForm::SetLanguageTexts(std::int16_t) {}
void TFKForm::SetJapaneseFonts() {}
void TFKForm::ResetWizard() {}
void TFKForm::ShowErrorState(bool) {}
void TFKForm::ShowDiskIcons(std::int16_t) {}
void TFKForm::ShowInsertDiskMessage() {}
void TFKForm::CopyDisk(std::int16_t) {}
bool IsBiosTimerRunning() { return true; }
