// The real FLOPKIT.EXE in a CD folder, read and driven from this process
// through window messages, as a user sees and uses it: its screens and the
// moves between them.
#include "tests/support/flopkit/FlopkitProgram.h"

#include "tests/support/Screenshot.h"
#include "tests/support/StandIn.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace testing_support;

namespace {

// FLOPKIT.INF of a CD for two printers, and the printers' own INF files.
const char* const TwoPrinterInf =
    "[Printer]\r\nName=KAVRO PRINTERS\r\n"
    "[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
    "[Multi]\r\nLIST=2\r\nITEM1=KAVRO Nimbra 300,NIMBRA.INF\r\nITEM2=KAVRO Quorvel 500,QUORVEL.INF\r\n";
// One disk, filled from NIMBRA1 without subfolders. It differs from the other printer's INF in its
// number of disks, so the wizard shows which of the two was read.
const char* const NimbraInf =
    "[Printer]\r\nName=KAVRO Nimbra 300\r\n"
    "[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
    "[EN]\r\nDisks=1\r\nDIR1=NIMBRA1,0\r\n";
// Two disks, the first with the subfolder WIN95. The printer choice test expects the word "Two"
// and two icons from it.
const char* const QuorvelInf =
    "[Printer]\r\nName=KAVRO Quorvel 500\r\n"
    "[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
    "[EN]\r\nDisks=2\r\nDIR1=QUORVEL1,1,WIN95\r\nDIR2=QUORVEL2,0\r\n";

// Window captions by which the tests find the two dialogs among the windows of the process; the
// wizard has a caption of its own.
const std::wstring PrinterChoiceCaption = L"Select Printer";
const std::wstring HelpCaption = L"HELP";

// Pixels of a control's area in a picture of its window, counted by colour.
struct ColourCount {
    // The three ranges exclude one another: red needs a red part above 160 and navy one below 60,
    // while navy needs a blue part above 90 and black one below 40. A pixel therefore counts once
    // at most.
    int red = 0, navy = 0, black = 0;
};
// Both rectangles are in screen coordinates and the picture starts at the window's corner, so the
// difference of the two gives the place in the picture.
ColourCount coloursIn(const Image& shot, HWND window, HWND control)
{
    RECT frame = WindowDriver::screenRect(window);
    RECT area = WindowDriver::screenRect(control);
    ColourCount count;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const int px = x - frame.left, py = y - frame.top;
            // Parts of the control that lie outside the picture are passed over, which keeps at()
            // within its bounds.
            if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) continue;
            const std::uint32_t c = shot.at(px, py);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // The limits leave room for the smoothed edges of letters: a pixel of 200, 50, 50
            // still counts as red, while a mid grey of 128, 128, 128 counts as nothing.
            if (r > 160 && g < 90 && b < 90) ++count.red;
            if (b > 90 && r < 60 && g < 60) ++count.navy;
            if (r < 40 && g < 40 && b < 40) ++count.black;
        }
    }
    return count;
}

}  // namespace

namespace flopkit_e2e {

TEST_F(FlopkitProgram, ShowsItsFirstScreenInEnglish)
{
    start();
    EXPECT_EQ(textOf(L"lblMes"), L"Select a destination floppy drive to copy to.");
    EXPECT_EQ(textOf(L"lblReq"), L"Three formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required "
                                 L"for this operation.");
    EXPECT_EQ(textOf(L"lblNote"),
              L"If you want to install the printer driver from floppy disks, please use this utility.");
    EXPECT_EQ(textOf(L"btbOK"), L"Next >");
    EXPECT_EQ(textOf(L"btnHelp"), L"Help");
    EXPECT_EQ(textOf(L"btbCan"), L"Quit");
    EXPECT_EQ(textOf(L"lblVer"), L"Version 1.30");
    // For a picture control the text is the name of the picture it shows, so a change of picture
    // can be checked without comparing pixels.
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_REQ");
    EXPECT_EQ(textOf(L"cmbFDDrive"), L"A:");
    for (const wchar_t* hidden : {L"btbBack", L"btbCopy", L"btnErr", L"lblCSF", L"lblDSF"})
        EXPECT_FALSE(shown(hidden)) << toUtf8(hidden);
    for (const wchar_t* icon : {L"DiskIcon1", L"DiskIcon2", L"DiskIcon3"}) {
        EXPECT_TRUE(shown(icon));
        EXPECT_EQ(textOf(icon), L"DISK");
    }
    // Three disks are needed, so a fourth icon must not exist at all, not merely be hidden.
    EXPECT_EQ(WindowDriver::findChildByName(window, L"DiskIcon4"), nullptr);
    EXPECT_TRUE(topmost());

    // The client area is measured, without border and caption, so the result does not depend on
    // how thick Windows draws them.
    RECT client = WindowDriver::clientRect(window);
    EXPECT_EQ(client.right - client.left, 527);
    EXPECT_EQ(client.bottom - client.top, 219);

    // What the user sees: the disks needed in red, the intro in navy, the
    // message line in black.
    Image shot = Screenshot::ofWindowWhenSettled(window);
    // Window text alone would not prove that anything is drawn. More than 50 pixels of the right
    // colour inside each label show that the words are there and in their colour.
    EXPECT_GT(coloursIn(shot, window, control(L"lblReq")).red, 50);
    EXPECT_GT(coloursIn(shot, window, control(L"lblNote")).navy, 50);
    EXPECT_GT(coloursIn(shot, window, control(L"lblMes")).black, 50);
    saveScreenshot("flopkit-first-screen.png");

    quit();
}

// The first screen in a language of its own, on this Western Windows (code
// page 1252): the Japanese texts too reach the window as Japanese.
TEST_F(FlopkitProgram, ShowsItsFirstScreenInJapaneseGermanAndPortuguese)
{
    ASSERT_EQ(GetACP(), 1252u) << "the Japanese case proves nothing on a Japanese Windows";
    // One round: the language Windows is set to, the INF to start with, and the texts expected in
    // the window. name only labels failures and the screenshot file.
    struct Case {
        const char* name;
        const wchar_t* windowsLanguage;
        const char* inf;
        const wchar_t* selectDrive;
        const wchar_t* disksNeeded;
        const wchar_t* intro;
        const wchar_t* next;
        const wchar_t* help;
        const wchar_t* quit;
        const wchar_t* version;
    };
    // The Japanese round keeps Windows in English and gets its language from JPLock=YES. The other
    // two have both locks at NO, so the language of Windows leads to the [DE] or [PT] section. The
    // section that is read also gives the number of disks named in the sentence: two, three and
    // two.
    const Case cases[] = {
        {"japanese", L"ENU",
         "[Printer]\r\nName=KAVRO PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=YES\r\nFDSize=FREE\r\n"
         "[Multi]\r\nLIST=0\r\n[JP]\r\nDisks=2\r\nDIR1=DISK1,0\r\nDIR2=DISK2,0\r\n",
         L"コピー先のフロッピーディスクドライブを選択してください。",
         L"２枚のフォーマット済み 1.44MBフロッピーディスクが必要です。",
         L"フロッピーディスクからインストールを行いたい方は、このユーティリティでフロッピーディスク"
         L"版のプリンタドライバ・ユーティリティ\u3000セットアップディスクを作成してください。",
         L"次へ >", L"\uFF8D\uFF99\uFF8C\uFF9F", L"終了", L"Version 1.30J"},
        {"german", L"DEU",
         "[Printer]\r\nName=KAVRO PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
         "[Multi]\r\nLIST=0\r\n[DE]\r\nDisks=3\r\nDIR1=DISK1,0\r\nDIR2=DISK2,0\r\nDIR3=DISK3,0\r\n",
         L"Wählen Sie das Diskettenlaufwerk aus, auf das Sie kopieren wollen.",
         L"Für diesen Vorgang benötigen Sie drei formatierte 3,5-Zoll-HD-Disketten (1,44 MB).",
         L"Verwenden Sie dieses Utility, wenn Sie den Druckertreiber von Diskette installieren wollen.",
         L"Nächste >", L"Hilfe", L"Verlassen", L"Version 1.30"},
        {"portuguese", L"PTB",
         "[Printer]\r\nName=KAVRO PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
         "[Multi]\r\nLIST=0\r\n[PT]\r\nDisks=2\r\nDIR1=DISK1,0\r\nDIR2=DISK2,0\r\n",
         L"Seleccione a unidade de destino para onde quer copiar.",
         L"Para esta operação são necessárias duas disquetes formatadas de 3 1/2\" e alta densidade (1,44 MB).",
         L"Se quiser instalar o controlador da impressora a partir de disquetes, use este utilitário.",
         L"Prosseguir >", L"Auxílio", L"Sair", L"Version 1.30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Language and INF are both in place before the program starts, and quit() ends it at the
        // bottom of the loop, so the next round begins with a new process and new settings.
        language.set(c.windowsLanguage);
        writeInf(c.inf);
        start();
        EXPECT_EQ(textOf(L"lblMes"), c.selectDrive);
        EXPECT_EQ(textOf(L"lblReq"), c.disksNeeded);
        EXPECT_EQ(textOf(L"lblNote"), c.intro);
        EXPECT_EQ(textOf(L"btbOK"), c.next);
        EXPECT_EQ(textOf(L"btnHelp"), c.help);
        EXPECT_EQ(textOf(L"btbCan"), c.quit);
        EXPECT_EQ(textOf(L"lblVer"), c.version);
        // Texts drawn, each in its colour, in whatever font was asked for.
        Image shot = Screenshot::ofWindowWhenSettled(window);
        EXPECT_GT(coloursIn(shot, window, control(L"lblReq")).red, 50);
        EXPECT_GT(coloursIn(shot, window, control(L"lblNote")).navy, 50);
        EXPECT_GT(coloursIn(shot, window, control(L"lblMes")).black, 50);
        saveScreenshot(std::string("flopkit-first-screen-") + c.name + ".png");
        quit();
    }
}

// The printer INF files of the sample CD (sample-cd/), named on the command
// line: they hold every key the utility reads, so the version label stays
// black, and give each printer its disk set.
TEST_F(FlopkitProgram, ReadsTheSampleCdsPrinterInfFilesWithoutAMissingValue)
{
    // The number of disks appears twice, as the word that opens the sentence and as the figure
    // from which the names of the icons are made.
    struct Case {
        const wchar_t* inf;
        const wchar_t* printer;
        const wchar_t* countWord;
        int disks;
    };
    const Case cases[] = {{L"NIMBRA5.INF", L"KAVRO Nimbra 500", L"Two", 2},
                          {L"NIMBRA7.INF", L"KAVRO Nimbra 700", L"Three", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.inf));
        // FALSE lets the copy replace a file of that name in the CD folder. A failed copy ends the
        // test here, before the program is started with a missing INF.
        ASSERT_TRUE(CopyFileW((sourceDir() + L"\\..\\sample-cd\\" + c.inf).c_str(), cd.file(c.inf).c_str(), FALSE));
        // "/EN" asks for English, so the sentences below can be compared on a Windows of any
        // language; the INF name after it takes the place of FLOPKIT.INF.
        start(std::wstring(L"/EN ") + c.inf);
        EXPECT_EQ(textOf(L"lblReq"), std::wstring(c.countWord) +
                                         L" formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required "
                                         L"for this operation.");
        // Two lookups fix the exact number: for KAVRO Nimbra 500, DiskIcon2 has to exist and
        // DiskIcon3 must not.
        EXPECT_NE(WindowDriver::findChildByName(window, L"DiskIcon" + std::to_wstring(c.disks)), nullptr);
        EXPECT_EQ(WindowDriver::findChildByName(window, L"DiskIcon" + std::to_wstring(c.disks + 1)), nullptr);
        EXPECT_EQ(textOf(L"lblVer"), L"Version 1.30");
        // The colour of the version label tells whether a key was missing: navy when one was,
        // black when all were found. Some black is required as well, since an empty label would
        // have no navy either.
        ColourCount version = coloursIn(Screenshot::ofWindowWhenSettled(window), window, control(L"lblVer"));
        EXPECT_GT(version.black, 10);
        EXPECT_EQ(version.navy, 0) << "a value is missing";
        // The prompt contains the printer's name, so this shows that Name was read from the INF on
        // the command line.
        clickAndWaitFor(L"btbOK", insertDiskMessage(1, c.printer));
        quit();
    }
}

TEST_F(FlopkitProgram, WalksThroughTheDisksByItsButtons)
{
    start();
    clickAndWaitFor(L"btbOK", insertDiskMessage(1));
    // Next lets messages run after it has set the message, before the buttons.
    ASSERT_TRUE(waitFor([&] { return shown(L"btbCopy"); }));
    // The greyed icons are the last of the new layout.
    ASSERT_TRUE(waitFor([&] { return textOf(L"DiskIcon3") == L"DISK_GREY"; }));
    EXPECT_TRUE(shown(L"btbBack"));
    EXPECT_TRUE(shown(L"btbCopy"));
    EXPECT_TRUE(shown(L"btbOK"));
    // The controls of the drive choice have to be gone, as the disk screen takes their place in
    // the same window.
    EXPECT_FALSE(shown(L"cmbFDDrive"));
    EXPECT_FALSE(shown(L"lblReq"));
    EXPECT_FALSE(shown(L"lblNote"));
    EXPECT_EQ(textOf(L"lblDSF"), L"Destination file:(A:)");
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_FD");
    EXPECT_EQ(textOf(L"DiskIcon1"), L"DISK");
    EXPECT_EQ(textOf(L"DiskIcon2"), L"DISK_GREY");
    EXPECT_EQ(textOf(L"DiskIcon3"), L"DISK_GREY");
    saveScreenshot("flopkit-disk-screen.png");

    // Next only turns to the following disk; nothing is copied, and no disk needs to be in the
    // drive. The icon in colour moves along with it.
    clickAndWaitFor(L"btbOK", insertDiskMessage(2));
    EXPECT_EQ(textOf(L"DiskIcon1"), L"DISK_GREY");
    EXPECT_EQ(textOf(L"DiskIcon2"), L"DISK");
    clickAndWaitFor(L"btbOK", insertDiskMessage(3));
    EXPECT_FALSE(shown(L"btbOK")) << "no Next on the last disk";

    // Going back from the last disk brings Next back, because disk 2 has a successor again.
    clickAndWaitFor(L"btbBack", insertDiskMessage(2));
    EXPECT_TRUE(shown(L"btbOK"));
    clickAndWaitFor(L"btbBack", insertDiskMessage(1));
    // Back on disk 1 has no earlier disk to go to and returns to the drive choice.
    clickAndWaitFor(L"btbBack", L"Select a destination floppy drive to copy to.");
    ASSERT_TRUE(waitFor([&] { return shown(L"cmbFDDrive"); })) << "the last of the layout";
    EXPECT_TRUE(shown(L"lblReq"));
    // This is not quite the first screen again: the sentence about the disks returns, but the
    // intro stays hidden.
    EXPECT_FALSE(shown(L"lblNote"));
    EXPECT_FALSE(shown(L"btbBack"));
    EXPECT_EQ(textOf(L"imgInf"), L"STATE_REQ");
    // No disk is the current one at the drive choice, so the icons lose their grey.
    EXPECT_EQ(textOf(L"DiskIcon2"), L"DISK");

    // Quit, first cancelled: nothing changes, and the window is on top again.
    ASSERT_TRUE(WindowDriver::click(control(L"btbCan")));
    HWND box = WindowDriver::waitForMessageBox(program.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowDriver::messageBoxText(box), L"Terminate Driver Disk Duplicaton?");
    EXPECT_EQ(WindowDriver::messageBoxCaption(box), L"Quit");
    EXPECT_EQ(WindowDriver::messageBoxButtons(box), (std::vector<int>{IDOK, IDCANCEL}));
    // The wizard gives up its place on top while the question is open; otherwise it could cover
    // the box that waits for an answer.
    EXPECT_FALSE(topmost()) << "below the question";
    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDCANCEL));
    // Both conditions are awaited together, as the window gets its place on top back only after
    // the box has closed.
    ASSERT_TRUE(waitFor([&] { return WindowDriver::findMessageBox(program.id()) == nullptr && topmost(); }));
    EXPECT_TRUE(program.running());
    EXPECT_EQ(textOf(L"lblMes"), L"Select a destination floppy drive to copy to.");

    quit();
}

TEST_F(FlopkitProgram, ClosingAfterABackStartStartsTheInstallerMenu)
{
    StandIn menu(cd.file(L"KVSETUP.EXE"));  // it records its start and ends

    // Any other start starts nothing on the way out.
    start(L"/FR");
    quit();
    EXPECT_TRUE(WindowDriver::processesOf(menu.path()).empty());
    EXPECT_TRUE(menu.events().empty());

    start(L"/BACK");
    quit();
    // The start is awaited first. An empty process list on its own could also mean that the menu
    // has not been started yet.
    ASSERT_TRUE(menu.waitForStarts(1)) << "the installer menu was not started";
    ASSERT_TRUE(waitFor([&] { return WindowDriver::processesOf(menu.path()).empty(); }));
    const auto starts = menu.starts();
    // Exactly one record proves two things: the "/BACK" start launched the menu once, and the
    // start with "/FR" before it not at all.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, L"KVSETUP.EXE") << "no folder, no argument";
}

TEST_F(FlopkitProgram, ThePrinterChosenInItsDialogGivesTheDiskSet)
{
    // FLOPKIT.INF lists two printers, and each item names the INF to read once that printer is
    // chosen. All three files are there before the start.
    writeFile(L"FLOPKIT.INF", TwoPrinterInf);
    writeFile(L"NIMBRA.INF", NimbraInf);
    writeFile(L"QUORVEL.INF", QuorvelInf);
    // The second argument is the caption of the window to expect first: here the printer choice,
    // not the wizard.
    start(L"", PrinterChoiceCaption);
    HWND dialog = WindowDriver::waitForWindow(program.id(), PrinterChoiceCaption);
    EXPECT_FALSE(showsWindow(WindowCaption)) << "the choice comes first";
    EXPECT_TRUE(topmost(dialog));
    EXPECT_EQ(textOf(L"Label1", dialog), L"Driver Disk Creation Utility");
    // The first printer of the list is chosen from the beginning, so OK without any other input
    // would take KAVRO Nimbra 300.
    EXPECT_EQ(textOf(L"lblSelPrn", dialog), L"KAVRO Nimbra 300");
    EXPECT_EQ(textOf(L"Button1", dialog), L"OK");
    EXPECT_EQ(textOf(L"Button2", dialog), L"Quit");
    EXPECT_EQ(textOf(L"Image2", dialog), L"PRINTER");

    // The user moves down the list to the second printer.
    HWND list = control(L"cmbSelPrn", dialog);
    // The key goes straight to the list control as a posted message, so the test does not depend
    // on which window has the keyboard focus. One step down leads from the first item to the
    // second.
    ASSERT_TRUE(PostMessageW(list, WM_KEYDOWN, VK_DOWN, 0));
    ASSERT_TRUE(waitFor([&] { return textOf(L"lblSelPrn", dialog) == L"KAVRO Quorvel 500"; }))
        << toUtf8(textOf(L"lblSelPrn", dialog));
    EXPECT_EQ(WindowDriver::text(list), L"KAVRO Quorvel 500");
    saveScreenshot("flopkit-printer-choice.png", dialog);

    ASSERT_TRUE(WindowDriver::click(control(L"Button1", dialog)));
    // The wizard is a new window. The helpers that are called without a window work on this
    // member, so it has to be set before textOf and shown are used on the wizard.
    window = WindowDriver::waitForWindow(program.id(), WindowCaption);
    ASSERT_NE(window, nullptr) << "no wizard after OK";
    EXPECT_FALSE(showsWindow(PrinterChoiceCaption));
    EXPECT_TRUE(topmost());
    // Two disks and no third icon can only come from the INF of KAVRO Quorvel 500; the other
    // printer's INF asks for one.
    EXPECT_EQ(textOf(L"lblReq"), L"Two formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required "
                                 L"for this operation.");
    EXPECT_TRUE(shown(L"DiskIcon1"));
    EXPECT_TRUE(shown(L"DiskIcon2"));
    EXPECT_EQ(WindowDriver::findChildByName(window, L"DiskIcon3"), nullptr);
    EXPECT_EQ(textOf(L"lblVer"), L"Version 1.30");

    // That printer's set, disk by disk.
    const std::wstring printer = L"KAVRO Quorvel 500";
    // The prompt must carry the name of the chosen printer, not the "KAVRO PRINTERS" that stands
    // in FLOPKIT.INF.
    clickAndWaitFor(L"btbOK", insertDiskMessage(1, printer));
    ASSERT_TRUE(waitFor([&] { return textOf(L"DiskIcon2") == L"DISK_GREY"; }));
    clickAndWaitFor(L"btbOK", insertDiskMessage(2, printer));
    // Disk 2 is the last of this set. Next disappears only after the message has been set, hence
    // the wait.
    ASSERT_TRUE(waitFor([&] { return !shown(L"btbOK"); }));
    EXPECT_TRUE(shown(L"btbCopy"));

    quit();
}

// The chosen printer's INF reads another language than FLOPKIT.INF's lock:
// the number word comes from the one code page, the message from the other,
// and the window's text holds both whole.
TEST_F(FlopkitProgram, ANumberWordOfAnotherCodePageReachesTheWindowWhole)
{
    ASSERT_EQ(GetACP(), 1252u) << "the Japanese texts must not depend on the system's code page";
    // listLock goes into FLOPKIT.INF and decides the language of the sentence; printerInf is the
    // chosen printer's file and decides the language of the number word.
    struct Case {
        const char* name;
        const wchar_t* windowsLanguage;
        const char* listLock;
        const char* printerInf;
        const wchar_t* disksNeeded;
    };
    // In the German round JPLock=YES in the list makes the sentence Japanese, while the printer's
    // INF has no lock and is read in German: Disks=5 gives "fünf" in front of the Japanese text.
    // The English round is the reverse, a full-width 2 from the Japanese section in front of an
    // English sentence. Converting the joined text with a single code page would spoil one of the
    // two parts.
    const Case cases[] = {
        {"german", L"DEU", "JPLock=YES",
         "[Printer]\r\nName=KAVRO Nimbra 300\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
         "[DE]\r\nDisks=5\r\nDIR1=N1,0\r\nDIR2=N2,0\r\nDIR3=N3,0\r\nDIR4=N4,0\r\nDIR5=N5,0\r\n",
         L"f\u00fcnf枚のフォーマット済み 1.44MBフロッピーディスクが必要です。"},
        {"portuguese", L"PTB", "JPLock=YES",
         "[Printer]\r\nName=KAVRO Nimbra 300\r\n[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
         "[PT]\r\nDisks=3\r\nDIR1=N1,0\r\nDIR2=N2,0\r\nDIR3=N3,0\r\n",
         L"Tr\u00eas枚のフォーマット済み 1.44MBフロッピーディスクが必要です。"},
        {"english", L"ENU", "JPLock=NO",
         "[Printer]\r\nName=KAVRO Nimbra 300\r\n[Mode]\r\nENLock=NO\r\nJPLock=YES\r\nFDSize=FREE\r\n"
         "[JP]\r\nDisks=2\r\nDIR1=N1,0\r\nDIR2=N2,0\r\n",
         L"\uff12 formatted 3 \u00bd\" high-density floppy diskettes (1.44MB) will be required for this operation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        language.set(c.windowsLanguage);
        // A list with a single printer still brings up the choice, so each round passes through
        // that dialog and accepts the printer already selected in it.
        writeInf(std::string("[Printer]\r\nName=KAVRO PRINTERS\r\n[Mode]\r\nENLock=NO\r\n") + c.listLock +
                 "\r\nFDSize=FREE\r\n[Multi]\r\nLIST=1\r\nITEM1=KAVRO Nimbra 300,NIMBRA.INF\r\n");
        // The name must match the one in ITEM1 above, because the utility finds the printer's INF
        // through that item.
        writeFile(L"NIMBRA.INF", c.printerInf);
        start(L"", PrinterChoiceCaption);
        HWND dialog = WindowDriver::waitForWindow(program.id(), PrinterChoiceCaption);
        ASSERT_TRUE(WindowDriver::click(control(L"Button1", dialog)));
        window = WindowDriver::waitForWindow(program.id(), WindowCaption);
        ASSERT_NE(window, nullptr) << "no wizard after OK";
        EXPECT_EQ(textOf(L"lblReq"), c.disksNeeded);
        saveScreenshot(std::string("flopkit-number-word-") + c.name + ".png");
        quit();
    }
}

TEST_F(FlopkitProgram, HelpComesOverTheWizardAndGoesAgain)
{
    start();
    // The second round shows that closing the help leaves the wizard able to open it again, with
    // the same text.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(WindowDriver::click(control(L"btnHelp")));
        HWND help = WindowDriver::waitForWindow(program.id(), HelpCaption);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(topmost(help));
        EXPECT_FALSE(topmost()) << "the wizard below the help";
        // The click has to fail here: while the help is open the wizard is disabled, so Quit
        // cannot be pressed behind it.
        EXPECT_FALSE(WindowDriver::click(control(L"btbCan"))) << "the wizard takes no input meanwhile";
        EXPECT_EQ(textOf(L"memHelp", help),
                  L"After copying the printer software to your disks, insert Disk 1 (containing Setup.exe) into "
                  L"your diskette drive.\r\n"
                  L"To install the printer software for Windows® 3.1, select Run from Program Manager's File menu "
                  L"and type A:Setup.exe. For Windows® 95, click Start, Run, and then type A:Setup.exe.\r\n"
                  L"Follow the on-screen instructions to complete the installation.");
        EXPECT_EQ(textOf(L"lblTrade", help),
                  L"Windows is a registered trademark of Microsoft Corporation in the U.S. and/or other countries.");
        // In English the help is text, and the picture used for the Japanese help stays hidden.
        EXPECT_FALSE(shown(L"imgHelp", help));
        if (time == 1) saveScreenshot("flopkit-help.png", help);
        ASSERT_TRUE(WindowDriver::click(control(L"btnOK", help)));
        // Closing the help and putting the wizard back on top are separate steps, so the next
        // round waits until both are done.
        ASSERT_TRUE(waitFor([&] { return !showsWindow(HelpCaption) && topmost(); }));
    }
    quit();
}

TEST_F(FlopkitProgram, TheJapaneseHelpIsItsPicture)
{
    // Turns the three-disk INF into a Japanese one: the nine characters of "JPLock=NO" give way to
    // "JPLock=YES", and a [JP] section with one disk is added at the end. The text has to occur in
    // ThreeDiskInf, or replace() would throw for a position past the end.
    writeFile(L"FLOPKIT.INF", std::string(ThreeDiskInf).replace(std::string(ThreeDiskInf).find("JPLock=NO"), 9,
                                                                 "JPLock=YES") +
                                  "[JP]\r\nDisks=1\r\nDIR1=JP1,0\r\n");
    start();
    EXPECT_EQ(textOf(L"lblVer"), L"Version 1.30J");
    ASSERT_TRUE(WindowDriver::click(control(L"btnHelp")));
    HWND help = WindowDriver::waitForWindow(program.id(), HelpCaption);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(shown(L"imgHelp", help));
    EXPECT_FALSE(shown(L"memHelp", help));
    // The picture's name shows that the Japanese one was loaded, which its visibility alone would
    // not prove.
    EXPECT_EQ(textOf(L"imgHelp", help), L"HELP_JA");
    saveScreenshot("flopkit-help-japanese.png", help);
    ASSERT_TRUE(WindowDriver::click(control(L"btnOK", help)));
    ASSERT_TRUE(waitFor([&] { return !showsWindow(HelpCaption); }));
    // The way out is written out step by step: the question is answered with OK without its
    // wording being compared, so its language does not matter here.
    ASSERT_TRUE(WindowDriver::click(control(L"btbCan")));
    HWND box = WindowDriver::waitForMessageBox(program.id());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WindowDriver::answerMessageBox(box, IDOK));
    ASSERT_TRUE(program.waitForExit(kDefaultWait));
}

TEST_F(FlopkitProgram, QuitInThePrinterChoiceEndsTheUtility)
{
    StandIn menu(cd.file(L"KVSETUP.EXE"));  // it records its start and ends
    writeFile(L"FLOPKIT.INF", TwoPrinterInf);

    for (const wchar_t* arguments : {L"", L"/BACK"}) {
        SCOPED_TRACE(toUtf8(arguments));
        start(arguments, PrinterChoiceCaption);
        HWND dialog = WindowDriver::waitForWindow(program.id(), PrinterChoiceCaption);
        ASSERT_TRUE(WindowDriver::click(control(L"Button2", dialog)));
        // Quit in this dialog asks nothing. A question box would keep the process alive and make
        // the wait fail.
        ASSERT_TRUE(program.waitForExit(kDefaultWait)) << "no box, no wizard: the utility ends";
        EXPECT_EQ(program.exitCode(), 0u);
    }
    // Only the "/BACK" start goes back to the installer menu.
    ASSERT_TRUE(menu.waitForStarts(1)) << "the installer menu was not started";
    ASSERT_TRUE(waitFor([&] { return WindowDriver::processesOf(menu.path()).empty(); }));
    // One start recorded after two runs means that one of them ended without launching the menu.
    EXPECT_EQ(menu.starts().size(), 1u);
}

}  // namespace flopkit_e2e
