// The utility's texts as start-up sets them: the row of each language
// index, the English row letter for letter, number words and disk numbers,
// the disks-needed and insert-disk messages.
#include "tests/forms/flopkit/StartupFixture.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/Exceptions.h"
#include "flopkit/DiskTools.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flopkit_tests;

namespace {

// Each case runs on a freshly started form, so no text can be left over from the row before.
// Indexes 0 to 5 have rows of their own, 6 is English, and 7, 100 and -1 must land on the English
// row too instead of reading outside the table.
TEST_F(Startup, EveryLanguageIndexChoosesItsRow)
{
    // helpParagraphs counts the help texts a row fills. With 2, HelpText2 must hold something and
    // HelpText3 must be empty; with 0, both must be empty.
    struct Case {
        int index;
        const wchar_t* selectDrive;
        const wchar_t* quit;
        int helpParagraphs;
        const wchar_t* title;
    };
    const Case cases[] = {
        {0, L"コピー先のフロッピーディスクドライブを選択してください。", L"終了", 0, L"ドライバディスク作成ユーティリティ"},
        {1, L"Sélectionnez le lecteur de disquette destination.", L"Quitter", 3, L"Génération de disquettes"},
        {2, L"Wählen Sie das Diskettenlaufwerk aus, auf das Sie kopieren wollen.", L"Verlassen", 3,
         L"Utility zum Erstellen einer Druckertreiberdiskette"},
        {3, L"Selezionate un drive per floppy disk su cui copiare.", L"Esce", 2,
         L"Utility di creazione del disco del driver"},
        {4, L"Seleccione a unidade de destino para onde quer copiar.", L"Sair", 2,
         L"Utilitário de criação da disquete do controlador"},
        {5, L"Seleccione la unidad de disco destino.", L"Salir", 2, L"Utilidad de creación de disquetes"},
        {6, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
        {7, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
        {100, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
        {-1, L"Select a destination floppy drive to copy to.", L"Quit", 3, L"Driver Disk Creation Utility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        writeInf(CompleteInf);
        start();
        // The cast narrows to 16 bits; the values in the table all fit, and -1 stays -1.
        FKForm->SetLanguageTexts(static_cast<std::int16_t>(c.index));
        EXPECT_EQ(text(FKForm->MsgSelectDrive), c.selectDrive);
        EXPECT_EQ(text(FKForm->btbCan), c.quit);
        EXPECT_EQ(text(FKForm->TitleText), c.title);
        // The help texts are plain character strings, so a zero first byte is what marks an empty
        // one.
        const char* help[] = {FKForm->HelpText1, FKForm->HelpText2, FKForm->HelpText3};
        for (int i = 1; i < 3; ++i) EXPECT_EQ(*help[i] != 0, i < c.helpParagraphs) << "HelpText" << i + 1;
        // The two labels are compared with the form's own caption slots, so the table above need
        // not repeat those translations.
        EXPECT_EQ(text(FKForm->lblCSF), text(FKForm->SourceCaption));
        EXPECT_EQ(text(FKForm->lblDSF), text(FKForm->DestCaption));
        // The form goes before the next pass calls start() again.
        cl::Application().DestroyForms();
    }
}

// No language is set here: start() with this INF must choose the English row by itself. The
// comparison is exact, so a changed space, quote or letter on either side fails the test.
TEST_F(Startup, TheEnglishRowLetterForLetter)
{
    writeInf(CompleteInf);
    start();
    // The message slots are templates, so their %s marks are still unfilled here. The help texts
    // are wrapped in a ShortString so that the same text() conversion serves the whole list.
    const std::pair<cl::ShortString, const wchar_t*> slots[] = {
        {FKForm->MsgSelectDrive, L"Select a destination floppy drive to copy to."},
        {FKForm->MsgDisksNeeded,
         L"%s formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation."},
        {FKForm->MsgInsertDisk,
         L"%s Driver Disk Duplication. Insert the destination Disk %s into floppy drive %s and Select Copy."},
        {FKForm->MsgConfirmQuit, L"Terminate Driver Disk Duplicaton?"},
        {FKForm->MsgCopying, L"Copying in progress. Please wait."},
        {FKForm->MsgIntro, L"If you want to install the printer driver from floppy disks, please use this utility."},
        {FKForm->MsgNoDisk,
         L"Make sure that the floppy disk is inserted in the floppy drive, and verify that the disk has been "
         L"formatted."},
        {FKForm->MsgWriteProtect, L"Floppy disk may be write-protected."},
        {FKForm->MsgNotEmpty,
         L"The diskette contains data . Insert a formatted floppy disk that contains no data and click on Copy."},
        {FKForm->SourceCaption, L"Source file:"},
        {FKForm->DestCaption, L"Destination file:"},
        {FKForm->Trademark,
         L"Windows is a registered trademark of Microsoft Corporation in the U.S. and/or other countries."},
        {FKForm->TitleText, L"Driver Disk Creation Utility"},
        {FKForm->QuitText, L"Quit"},
        {cl::ShortString(FKForm->HelpText1),
         L"After copying the printer software to your disks, insert Disk 1 (containing Setup.exe) into your "
         L"diskette drive."},
        {cl::ShortString(FKForm->HelpText2),
         L"To install the printer software for Windows® 3.1, select Run from Program Manager's File menu and type "
         L"A:Setup.exe. For Windows® 95, click Start, Run, and then type A:Setup.exe."},
        {cl::ShortString(FKForm->HelpText3), L"Follow the on-screen instructions to complete the installation."},
    };
    for (const auto& [slot, expected] : slots) EXPECT_EQ(text(slot), expected);
}

TEST_F(Startup, NumberWordsAndDiskNumbers)
{
    writeInf(CompleteInf);
    start();
    // Rows stand in language index order, 0 to 6. Column 0 here is the word for one disk, while
    // the form's table keeps an empty entry at 0, hence the count - 1 below: count 3 in row 1 is
    // rows[1][2], "Trois".
    const std::vector<std::vector<std::wstring>> rows = {
        {L"１", L"２", L"３", L"４", L"５"},         {L"Un", L"Deux", L"Trois", L"Quatre", L"Cinq"},
        {L"eins", L"zwei", L"drei", L"vier", L"fünf"}, {L"uno", L"due", L"tre", L"quattro", L"cinque"},
        {L"um", L"duas", L"Três", L"Quatro", L"Cinco"}, {L"1", L"2", L"3", L"4", L"5"},
        {L"One", L"Two", L"Three", L"Four", L"Five"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(text(FKForm->NumberWord[row][0]), L"");
        for (std::size_t count = 1; count <= 5; ++count)
            EXPECT_EQ(text(FKForm->NumberWord[row][count]), rows[row][count - 1]);
        // Words end at five; the entry for six exists but is empty.
        EXPECT_EQ(text(FKForm->NumberWord[row][6]), L"");
    }
    // Equal wide text does not show which code page the stored bytes are marked with, so that is
    // checked apart.
    EXPECT_EQ(FKForm->NumberWord[0][1].codePage(), cl::CodePage::Japanese);
    EXPECT_EQ(text(FKForm->DiskNo[0]), L"");
    // Unlike the words, the disk numbers do reach 6.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(text(FKForm->DiskNo[i]), std::to_wstring(i));
    // Outside the tables: the empty text.
    EXPECT_EQ(text(FKForm->NumberWordFor(6, 7)), L"");
    // The arguments are row, then count. 7 and -1 lie just outside the columns 0 to 6, and row 7
    // lies just past the last row.
    EXPECT_EQ(text(FKForm->NumberWordFor(6, -1)), L"");
    EXPECT_EQ(text(FKForm->NumberWordFor(7, 1)), L"");
    EXPECT_EQ(text(FKForm->DiskNoFor(7)), L"");
}

TEST_F(Startup, DisksNeededTakesTheFloppyTypeOnlyInJapaneseMode)
{
    writeInf(CompleteInf);
    start();
    FKForm->FDTypeText = cl::ShortString("2DD");
    FKForm->DiskCount = 2;
    // A template of two marks and a slash shows at once which of the two arguments was filled in.
    FKForm->MsgDisksNeeded = cl::ShortString("%s/%s");
    // LangIndex picks the word and JapaneseMode decides on the floppy type, independently of each
    // other. Index 0 without the mode gives the Japanese word and an empty second mark; index 6
    // with the mode gives the English word followed by "2DD".
    FKForm->LangIndex = 0;
    FKForm->ShowDisksNeeded();
    EXPECT_EQ(text(FKForm->lblReq), L"２/") << "the Japanese row's word, one argument";
    FKForm->JapaneseMode = true;
    FKForm->LangIndex = 6;
    FKForm->ShowDisksNeeded();
    EXPECT_EQ(text(FKForm->lblReq), L"Two/2DD");
}

TEST_F(Startup, TheInsertDiskMessageTakesPrinterDiskAndDrive)
{
    writeInf(CompleteInf);
    start();
    FKForm->CurDisk = 2;
    FKForm->Drive = cl::ShortString("B:");
    // Red is set first so that the black found at the end proves the method resets the colour an
    // error may have left.
    FKForm->lblMes->Font.setColor(cl::clRed);
    FKForm->ShowInsertDiskMessage();
    // The three marks are filled in the order printer name, CurDisk, Drive.
    EXPECT_EQ(text(FKForm->lblMes), L"KAVRO PRINTER Driver Disk Duplication. Insert the destination Disk 2 into "
                                    L"floppy drive B: and Select Copy.");
    EXPECT_EQ(FKForm->lblMes->Font.Color(), cl::clBlack);
}

}  // namespace
