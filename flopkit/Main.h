// The wizard window of the driver disk creation utility: it reads the INF
// files and the Windows language, lets the user pick a floppy drive and
// copies one printer's driver disk set onto floppies, disk by disk.
#pragma once

#include "classlib/controls/Bevel.h"
#include "classlib/controls/Button.h"
#include "classlib/controls/ComboBox.h"
#include "classlib/controls/FileLists.h"
#include "classlib/controls/Image.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Application.h"
#include "classlib/framework/Form.h"

#include <array>
#include <cstdint>
#include <memory>

using cl::ShortString;

// Copying may go on; a confirmed Quit clears it.
extern bool ContinueCopy;

class TFKForm : public cl::TForm {
public:
    // Components, in the order of the layout.
    cl::TPanel* Panel1 = nullptr;
    cl::TImage* Image1 = nullptr;
    cl::TBevel* Bevel1 = nullptr;
    cl::TImage* imgInf = nullptr;
    cl::TLabel* lblMes = nullptr;
    cl::TComboBox* cmbFDDrive = nullptr;
    cl::TLabel* lblCSF = nullptr;
    cl::TLabel* lblDSF = nullptr;
    cl::TLabel* lblSFile = nullptr;
    cl::TLabel* lblDFile = nullptr;
    cl::TImage* imgFDOver = nullptr;
    cl::TImage* imgFDWriteP = nullptr;
    cl::TImage* imgFD = nullptr;
    cl::TImage* imgCD = nullptr;
    cl::TImage* imgCNG = nullptr;
    cl::TBitBtn* btbCan = nullptr;
    cl::TBitBtn* btbOK = nullptr;
    cl::TBitBtn* btbCopy = nullptr;
    cl::TImage* imgFDin = nullptr;
    cl::TDirectoryListBox* dlbCDROM = nullptr;
    cl::TFileListBox* flbCDROM = nullptr;
    cl::TBitBtn* btbBack = nullptr;
    cl::TImage* imgREQ = nullptr;
    cl::TLabel* lblReq = nullptr;
    cl::TButton* btnHelp = nullptr;
    cl::TLabel* lblNote = nullptr;
    cl::TLabel* lblVer = nullptr;
    cl::TButton* btnErr = nullptr;
    cl::TImage* imgHold = nullptr;
    cl::TLabel* lblHold = nullptr;
    cl::TBevel* Bevel2 = nullptr;
    cl::TBevel* Bevel3 = nullptr;
    cl::TImage* imgSFD = nullptr;
    cl::TImage* imgSFDg = nullptr;
    cl::TImage* imgDebug = nullptr;

    // The form's state. Tables indexed by disk number 1 to 7 leave entry 0
    // unused.
    std::int16_t Step = 0;                     // 0 drive choice, 1 disk by disk
    ShortString Drive;                         // chosen entry of cmbFDDrive, such as "A:"
    ShortString ProgramDir;                    // folder of the program file, ending in "\"
    std::unique_ptr<char[]> DriveBuf;          // Drive as text; its first character is the letter
    std::int16_t DiskCount = 0;
    std::int16_t SubDirCount[8] = {};          // by disk 1..7
    std::int16_t CurDisk = 0;                  // from 1
    ShortString DirName[8];                    // by disk 1..7
    ShortString SubDirName[8][7];              // by disk 1..7 and subfolder 0..6
    ShortString DiskNo[7];                     // entries 1..6
    ShortString NumberWord[7][7];              // by language index 0..6 and count 0..6
    bool BackMode = false;
    std::int16_t LangIndex = 0;                // 0 JP, 1 FR, 2 DE, 3 IT, 4 PT, 5 ES, 6 EN
    ShortString MsgSelectDrive, MsgDisksNeeded, MsgInsertDisk, MsgConfirmQuit, MsgCopying, MsgIntro,
        MsgNoDisk, MsgNotEmpty, MsgWriteProtect, SourceCaption, DestCaption;
    const char* HelpText1 = "";                // help paragraphs; the form does not own them
    const char* HelpText2 = "";
    const char* HelpText3 = "";
    ShortString Trademark;
    bool SavedVisible[5] = {};                 // btbBack, btbOK, btbCopy, btnHelp, btbCan
    cl::TImage* DiskIcons[7] = {};             // entry i shows disk i + 1
    ShortString PrinterName;
    bool JapaneseMode = false;
    bool Is144Machine = false;
    bool FDSizeFree = false;
    ShortString FDTypeText;
    std::int16_t ListCount = 0;
    bool PrinterChosen = false;
    ShortString SelectedInf;
    ShortString MultiInfPath;
    bool InfChosen = false;
    ShortString InfName;
    ShortString TitleText;
    ShortString QuitText;
    bool LangOverride = false;
    ShortString LangOverrideCode;
    // Disks whose DIR value the last INF read took apart completely.
    std::int16_t DisksRead = 0;
    // Copy is at work: Next, Copy and Back clicks that its message points
    // reach are dropped.
    bool Copying = false;

    const char* className() const override { return "TFKForm"; }

    // Handlers bound by the layout.
    void FormCreate(cl::TObject* Sender);
    void FormShow(cl::TObject* Sender);
    void FormDestroy(cl::TObject* Sender);
    void Image1Click(cl::TObject* Sender);
    void imgDebugDblClick(cl::TObject* Sender);
    void btbOKClick(cl::TObject* Sender);
    void btbBackClick(cl::TObject* Sender);
    void btbCanClick(cl::TObject* Sender);
    void btnErrClick(cl::TObject* Sender);
    void btbCopyClick(cl::TObject* Sender);
    void btnHelpClick(cl::TObject* Sender);
    void dlbCDROMChange(cl::TObject* Sender);

    // Start-up, INF files and texts.
    void ReadCommandLine();
    void SetNumberWords();
    void FillDriveList();
    void SetProgramFolder();
    void CreateDiskIcons();
    void ShowDisksNeeded();
    ShortString ReadWindowsLanguage();
    void ReadPrinterInfo();
    void ReadLocks(ShortString& SectionCode);
    void ReadPrinterList();
    void ReadDiskSet(ShortString SectionCode);
    void SetLanguageTexts(std::int16_t Index);
    void SetJapaneseFonts();

    // Screens of the wizard.
    void ResetWizard();
    void ShowErrorState(bool Restore);
    void ShowDiskIcons(std::int16_t N);
    void ShowInsertDiskMessage();

    // The copy of one disk, by its index from 0.
    void CopyDisk(std::int16_t Index);
    // Every file of flbCDROM's list from the Source folder to the Dest
    // folder, both ending in a backslash.
    void CopyFolderFiles(const ShortString& Source, const ShortString& Dest);
    // The error layout of a failed floppy test: its picture, its message in red.
    void ShowFailedTest(const cl::TImage* Picture, const ShortString& Message);

    // The disks the wizard offers, 1 to this: each has its icon and its DIR
    // value read. DiskCount for every set read without error; 0 when not
    // even disk 1 can be offered.
    std::int16_t OfferedDisks() const;
    // ProgramDir followed by InfName; cl::Exception when that would not fit
    // a short string.
    ShortString InfPath() const;
    // Table entries, the empty text outside the tables.
    ShortString NumberWordFor(std::int16_t Language, std::int16_t Count) const;
    ShortString DiskNoFor(std::int16_t Disk) const;

protected:
    void bindLayout(cl::TLayoutBinder& b) override;
};

extern TFKForm* FKForm;

// Whether the system's tick counter runs: the 1.44 MB floppy rule applies,
// else the 1.2 MB rule.
bool IsBiosTimerRunning();
// The decision on six readings of the whole tick count, taken in direct
// succession: a counter that runs never reads 0 in all of them (its low byte
// alone may, by chance).
bool TickReadingsShowRunningTimer(const std::array<std::uint64_t, 6>& Readings);
