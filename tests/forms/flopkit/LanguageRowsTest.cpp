// The seven language rows as the program holds them, and what the wizard
// shows from them in each language.
#include "tests/support/flopkit/FlopkitForm.h"

#include "classlib/framework/Application.h"
#include "classlib/runtime/TextTable.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

using namespace flopkit_tests;

namespace {

// The slots in the order every row stores them; a row leaves out some of the
// help paragraphs, the title and the Quit word.
const char* const SlotOrder[] = {
    "MsgSelectDrive", "MsgDisksNeeded", "MsgInsertDisk", "MsgConfirmQuit", "MsgCopying", "MsgIntro",
    "MsgNoDisk",      "MsgWriteProtect", "MsgNotEmpty",  "SourceCaption",  "DestCaption", "btbBack",
    "btbOK",          "btbCopy",         "btbCan",       "btnHelp",        "HelpText1",  "HelpText2",
    "HelpText3",      "Trademark",       "TitleText",    "QuitText",
};

// A piece of text that must stand in its slot once. Tests use it to pin the places where a row's
// text could gain or lose a blank or a letter.
struct Spot {
    const char* slot;
    const wchar_t* text;  // found exactly once in the slot's text
};
// A character whose bytes tell the row's code page.
struct Encoded {
    const char* slot;
    const wchar_t* character;
    const char* bytes;
};

// What one language row is expected to hold. The table of these drives both the check of the
// stored resource and the check of what SetLanguageTexts puts on the form, so a change to a row's
// texts has to be matched here.
struct Row {
    const char* resource;
    // The number SetLanguageTexts takes, and the same one the form keeps in LangIndex.
    std::int16_t index;
    cl::CodePage codePage;
    int helpParagraphs;
    bool titled;  // sets TitleText and QuitText
    // The two argument counts are the numbers of %s in MsgDisksNeeded and MsgInsertDisk.
    int disksNeededArguments;
    int insertDiskArguments;
    // Every join of pieces, and every doubled blank, with its neighbours.
    std::vector<Spot> spots;
    // Each entry is checked twice, as a character after decoding and as raw bytes before it, so a
    // text stored in the wrong code page cannot pass by decoding to something readable.
    std::vector<Encoded> encoded;
};

// Japanese stands apart: its own code page, no help paragraphs, and two arguments in both
// patterns, where the Western rows take three for MsgInsertDisk. The Spanish MsgDisksNeeded takes
// none. Italian, Portuguese and Spanish have two help paragraphs, the other Western rows three.
const Row Rows[] = {
    {"TEXTS_JP", 0, cl::CodePage::Japanese, 0, true, 2, 2,
     {{"MsgInsertDisk", L"をフロッピーディスクドライブ"},
      {"MsgIntro", L"フロッピーディスク版の"},
      {"MsgNoDisk", L"フォーマットされていない"},
      {"MsgNotEmpty", L"異なります。確認"}},
     {{"btnHelp", L"\uFF8D\uFF99\uFF8C\uFF9F", "\xCD\xD9\xCC\xDF"},  // half-width katakana
      {"MsgInsertDisk", L"\uFF62コピー開始\uFF63", "\xA2\x83\x52\x83\x73\x81\x5B\x8A\x4A\x8E\x6E\xA3"},
      {"MsgIntro", L"ユーティリティ\u3000セットアップ", "\x83\x65\x83\x42\x81\x40\x83\x5A"},
      {"MsgConfirmQuit", L"か\uFF1F", "\x82\xA9\x81\x48"},
      {"MsgCopying", L"い...", "\x82\xA2..."},
      {"NumberWord2", L"２", "\x82\x51"}}},
    {"TEXTS_FR", 1, cl::CodePage::Western, 3, true, 1, 3,
     {{"MsgInsertDisk", L"dans le lecteur %s"},
      {"MsgIntro", L"disquettes, veuillez"},
      {"MsgNotEmpty", L"contient pas de données"},
      {"HelpText1", L"celle qui contient"},
      {"HelpText2", L"Programmes sous"},
      {"MsgCopying", L"cours...  Veuillez"}},
     {{"MsgInsertDisk", L"d\u2019Impression", "d\x92Impression"},
      {"MsgConfirmQuit", L"d\u2019impression ?", "d\x92impression ?"},
      {"MsgIntro", L"d'impression", "d'impression"},
      {"MsgSelectDrive", L"Sélectionnez", "S\xE9lectionnez"}}},
    {"TEXTS_DE", 2, cl::CodePage::Western, 3, true, 1, 3,
     {{"MsgInsertDisk", L"%s-Treiberdisketten"},
      {"MsgInsertDisk", L"Zieldiskette %s  in das"},
      {"MsgNotEmpty", L"ein und klicken"},
      {"HelpText1", L"legen Sie die Diskette"},
      {"HelpText2", L"des Programm-Managers"},
      {"HelpText3", L"95 arbeiten"},
      {"HelpText3", L"Start und anschließend"}},
     {{"btbBack", L"ü", "\xFC"}, {"HelpText3", L"ß", "\xDF"}, {"HelpText2", L"®", "\xAE"}}},
    {"TEXTS_IT", 3, cl::CodePage::Western, 2, true, 1, 3,
     {{"HelpText1", L"nel drive il"},
      {"HelpText1", L"Esegui del menu"},
      {"Trademark", L"Uniti d'America"}},
     {{"MsgWriteProtect", L"può", "pu\xF2"}, {"Trademark", L"è", "\xE8"}}},
    {"TEXTS_PT", 4, cl::CodePage::Western, 2, true, 1, 3,
     {{"MsgInsertDisk", L"%s na unidade"},
      {"MsgNoDisk", L"unidade de disquetes"},
      {"HelpText1", L"insira a disquete"},
      {"HelpText1", L"a partir do  menu Ficheiro"}},
     {{"MsgDisksNeeded", L"operação são", "opera\xE7\xE3o s\xE3o"}, {"btnHelp", L"í", "\xED"}}},
    {"TEXTS_ES", 5, cl::CodePage::Western, 2, true, 0, 3,
     {{"MsgInsertDisk", L"%s en la unidad"},
      {"HelpText1", L"inserte el disquete"},
      {"HelpText1", L"desde el menú Archivo"},
      {"HelpText1", L"desde el menú de Inicio"}},
     {{"btbBack", L"á", "\xE1"}, {"HelpText1", L"menú", "men\xFA"}}},
    {"TEXTS_EN", 6, cl::CodePage::Western, 3, true, 1, 3,
     {{"MsgNoDisk", L"drive, and verify"},
      {"HelpText1", L"Setup.exe) into"},
      {"HelpText2", L"File menu and type"}},
     {{"MsgDisksNeeded", L"3 ½\"", "3 \xBD\""}, {"HelpText2", L"®", "\xAE"}}},
};

// Searching backwards from position 0 can match only at the start, so this is a test for a prefix.
bool isHelpText(const std::string& slot) { return slot.rfind("HelpText", 0) == 0; }
// Count words are told apart by prefix because they are not in SlotOrder and are compared on their
// own.
bool isNumberWord(const std::string& slot) { return slot.rfind("NumberWord", 0) == 0; }

// The slots a row sets, in their order.
std::vector<std::string> slotsOf(const Row& row)
{
    std::vector<std::string> out;
    for (const std::string slot : SlotOrder) {
        // The last character is the paragraph's number: for Italian, with two paragraphs,
        // HelpText3 gives 3 > 2 and is left out. With none, as in Japanese, all three are.
        if (isHelpText(slot) && slot.back() - '0' > row.helpParagraphs) continue;
        if ((slot == "TitleText" || slot == "QuitText") && !row.titled) continue;
        out.push_back(slot);
    }
    return out;
}

std::size_t occurrences(const std::wstring& text, const std::wstring& part)
{
    std::size_t n = 0;
    // The search goes on one character after each hit, so overlapping hits count too: three blanks
    // in a row hold two doubled blanks.
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A missing slot gives a text that names it instead of failing here, so the caller's comparison
// fails and its message shows which slot was absent.
std::wstring wideText(const cl::TextTable& table, const std::string& slot)
{
    const cl::TextTable::Entry* entry = table.find(slot);
    return entry ? table.text(*entry).toWide() : L"(no " + testing_support::fromUtf8(slot) + L")";
}

TEST(LanguageRows, EachRowHoldsItsSlotsInOrderInItsCodePage)
{
    // Each pair holds a size in bytes and the name of its row and slot. They run across all rows
    // and are compared after the loop.
    std::pair<std::size_t, std::string> longestText{0, ""}, longestParagraph{0, ""};
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.resource);
        const cl::TextTable& table = cl::TextTable::resource(row.resource);
        EXPECT_EQ(table.codePage(), row.codePage);

        // The texts in their order, then the count words one to five.
        std::vector<std::string> slots, numberWords;
        // The entries are split into two lists that keep their stored order, so both order and
        // completeness are checked by comparing whole lists.
        for (const auto& entry : table.entries()) (isNumberWord(entry.slot) ? numberWords : slots).push_back(entry.slot);
        EXPECT_EQ(slots, slotsOf(row));
        EXPECT_EQ(numberWords,
                  (std::vector<std::string>{"NumberWord1", "NumberWord2", "NumberWord3", "NumberWord4", "NumberWord5"}));

        // Counted over the whole row and compared further down with the blanks its spots account
        // for.
        std::size_t doubledBlanks = 0;
        for (const auto& entry : table.entries()) {
            SCOPED_TRACE(entry.slot);
            const std::wstring wide = table.text(entry).toWide();
            EXPECT_FALSE(wide.empty());
            EXPECT_NE(wide.front(), L' ');
            EXPECT_NE(wide.back(), L' ');
            // Every byte is a character of the code page: back and forth unchanged.
            EXPECT_EQ(cl::fromWide(wide, row.codePage), entry.text);
            doubledBlanks += occurrences(wide, L"  ");

            const std::size_t bytes = entry.text.size();
            EXPECT_LE(bytes, cl::ShortString::MaxLength);
            // Help paragraphs have a tighter limit than the other texts, so their longest one is
            // tracked separately.
            auto& longest = isHelpText(entry.slot) ? longestParagraph : longestText;
            // Only a longer text replaces the holder, so of two equal ones the first in table
            // order stays.
            if (bytes > longest.first) longest = {bytes, row.resource + (" " + entry.slot)};
            // The help dialog's memo line keeps 255 bytes: a paragraph fits whole.
            if (isHelpText(entry.slot)) {
                EXPECT_LE(bytes, 251u);
            }
        }

        // Placeholders: the row's own count (never more than the callers pass), no other '%'.
        for (const auto& [slot, arguments] :
             {std::pair<const char*, int>{"MsgDisksNeeded", row.disksNeededArguments},
              std::pair<const char*, int>{"MsgInsertDisk", row.insertDiskArguments}}) {
            // The size of a pattern's argument list matters because the wizard fills in values by
            // position: the German MsgInsertDisk takes the printer, the disk and the drive, the
            // Japanese one only the first two.
            const std::wstring pattern = wideText(table, slot);
            EXPECT_EQ(static_cast<int>(occurrences(pattern, L"%s")), arguments) << slot;
            // When both counts agree, each percent sign belongs to a %s, so no other format can be
            // hidden in the text.
            EXPECT_EQ(occurrences(pattern, L"%"), occurrences(pattern, L"%s")) << slot;
        }

        std::size_t spotBlanks = 0;
        for (const Spot& spot : row.spots) {
            // Exactly one hit is required, because the blanks of a spot are added up once below.
            EXPECT_EQ(occurrences(wideText(table, spot.slot), spot.text), 1u)
                << spot.slot << ": " << testing_support::toUtf8(spot.text);
            // The German "Zieldiskette %s  in das" adds one here, for instance.
            spotBlanks += occurrences(spot.text, L"  ");
        }
        // Equality works both ways: a stray doubled blank raises the first number, and one that
        // was lost fails its spot above. A new doubled blank that is meant needs a spot of its
        // own.
        EXPECT_EQ(doubledBlanks, spotBlanks) << "a doubled blank where the row has none";

        for (const Encoded& e : row.encoded) {
            SCOPED_TRACE(e.slot);
            const cl::TextTable::Entry* entry = table.find(e.slot);
            // The entry is dereferenced next, so a missing slot has to end the test here.
            ASSERT_NE(entry, nullptr);
            EXPECT_NE(table.text(*entry).toWide().find(e.character), std::wstring::npos)
                << testing_support::toUtf8(e.character);
            // These are the stored bytes, not the decoded text: the half sign in the English row
            // must be the single byte BD.
            EXPECT_NE(entry->text.find(e.bytes), std::string::npos) << testing_support::toUtf8(e.character);
        }
    }
    // In their code pages: Shift-JIS keeps the Japanese intro at 166 bytes.
    EXPECT_EQ(longestText, (std::pair<std::size_t, std::string>{166, "TEXTS_JP MsgIntro"}));
    // This paragraph uses up the 251 bytes allowed above, so one more byte in it fails the test.
    EXPECT_EQ(longestParagraph, (std::pair<std::size_t, std::string>{251, "TEXTS_ES HelpText1"}));
}

// Adds nothing to the fixture; it gives these tests a suite name of their own and the helpers of
// FlopkitForm.
class LanguageTexts : public FlopkitForm {};

// What the form holds for a slot: a message with its code page, a button's
// caption, or a help paragraph (bytes of the row's code page).
cl::ShortString formSlot(const std::string& slot, cl::CodePage rowCodePage)
{
    // The fields are reached by address, and the table is built anew on each call, so it follows
    // the form that exists at that moment.
    const std::pair<const char*, ShortString*> messages[] = {
        {"MsgSelectDrive", &FKForm->MsgSelectDrive}, {"MsgDisksNeeded", &FKForm->MsgDisksNeeded},
        {"MsgInsertDisk", &FKForm->MsgInsertDisk},   {"MsgConfirmQuit", &FKForm->MsgConfirmQuit},
        {"MsgCopying", &FKForm->MsgCopying},         {"MsgIntro", &FKForm->MsgIntro},
        {"MsgNoDisk", &FKForm->MsgNoDisk},           {"MsgWriteProtect", &FKForm->MsgWriteProtect},
        {"MsgNotEmpty", &FKForm->MsgNotEmpty},       {"SourceCaption", &FKForm->SourceCaption},
        {"DestCaption", &FKForm->DestCaption},       {"Trademark", &FKForm->Trademark},
        {"TitleText", &FKForm->TitleText},           {"QuitText", &FKForm->QuitText},
    };
    for (const auto& [name, field] : messages)
        if (slot == name) return *field;
    // Buttons have no text field of their own on the form; what the row set is read back from the
    // caption.
    const std::pair<const char*, cl::TControl*> buttons[] = {
        {"btbBack", FKForm->btbBack}, {"btbOK", FKForm->btbOK},     {"btbCopy", FKForm->btbCopy},
        {"btbCan", FKForm->btbCan},   {"btnHelp", FKForm->btnHelp},
    };
    for (const auto& [name, button] : buttons)
        if (slot == name) return button->Caption();
    // A help paragraph is a plain pointer to bytes and carries no code page, so the caller's is
    // attached to make it comparable with the other slots.
    const std::pair<const char*, const char*> help[] = {
        {"HelpText1", FKForm->HelpText1}, {"HelpText2", FKForm->HelpText2}, {"HelpText3", FKForm->HelpText3}};
    for (const auto& [name, paragraph] : help)
        if (slot == name) return ShortString(paragraph, rowCodePage);
    // Reached only for a name in none of the three tables. The failure is recorded without ending
    // the test, and an empty text is returned so the caller can go on.
    ADD_FAILURE() << "no slot " << slot;
    return ShortString();
}

// Every slot filled with a mark first: the row replaces exactly its own.
void markEverySlot()
{
    // Static, because the help pointers set below keep this address after the function has
    // returned.
    static const char mark[] = "(before)";
    for (ShortString* field : {&FKForm->MsgSelectDrive, &FKForm->MsgDisksNeeded, &FKForm->MsgInsertDisk,
                               &FKForm->MsgConfirmQuit, &FKForm->MsgCopying, &FKForm->MsgIntro, &FKForm->MsgNoDisk,
                               &FKForm->MsgWriteProtect, &FKForm->MsgNotEmpty, &FKForm->SourceCaption,
                               &FKForm->DestCaption, &FKForm->Trademark, &FKForm->TitleText, &FKForm->QuitText})
        *field = ShortString(mark);
    for (cl::TControl* button : std::initializer_list<cl::TControl*>{FKForm->btbBack, FKForm->btbOK, FKForm->btbCopy,
                                                                      FKForm->btbCan, FKForm->btnHelp})
        button->setCaption(mark);
    // The three pointers share the one mark; a row replaces the pointers, not the characters.
    FKForm->HelpText1 = FKForm->HelpText2 = FKForm->HelpText3 = mark;
}

TEST_F(LanguageTexts, EachRowSetsItsSlotsAndLeavesTheOthers)
{
    writeInf(CompleteInf);
    // The form must exist before its slots can be marked. The language chosen by this start does
    // not matter, as each row is set directly below.
    start();
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.resource);
        const cl::TextTable& table = cl::TextTable::resource(row.resource);
        // Marked again for each row; otherwise a slot this row leaves out would still hold the
        // text of the row before.
        markEverySlot();
        FKForm->SetLanguageTexts(row.index);
        for (const std::string slot : SlotOrder) {
            SCOPED_TRACE(slot);
            const ShortString held = formSlot(slot, row.codePage);
            // The stored table decides what is expected: a slot it has must arrive byte for byte
            // and with the row's code page, and one it lacks must still hold the mark. HelpText1
            // in the Japanese row is such a case, since only the second and third paragraphs are
            // emptied.
            if (const cl::TextTable::Entry* entry = table.find(slot)) {
                EXPECT_EQ(held.bytes(), entry->text);
                EXPECT_EQ(held.codePage(), row.codePage);
            } else {
                // The last two paragraphs are emptied before the row is read.
                EXPECT_EQ(held.bytes(), slot == "HelpText2" || slot == "HelpText3" ? "" : "(before)");
            }
        }
        // The two captions are held as fields and also shown on labels, so setting a language has
        // to update both.
        EXPECT_EQ(FKForm->lblCSF->Caption(), FKForm->SourceCaption);
        EXPECT_EQ(FKForm->lblDSF->Caption(), FKForm->DestCaption);
        EXPECT_EQ(text(FKForm->btnErr), L"OK") << "the same in every language";
    }
}

// The INF of a set of disks in one language's section, with or without the
// Japanese lock.
std::string infFor(const char* section, int disks, bool japanese)
{
    // For example, infFor("DE", 2, false) ends with [DE], Disks=2, DIR1=DISK1,0 and DIR2=DISK2,0.
    // LIST=0 lets start-up go straight to the disks, and the count of 0 in each DIR value asks for
    // no subfolders.
    std::string inf = "[Printer]\r\nName=KAVRO PRINTER\r\n[Mode]\r\nENLock=NO\r\nJPLock=" +
                      std::string(japanese ? "YES" : "NO") + "\r\nFDSize=FREE\r\n[Multi]\r\nLIST=0\r\n[" + section +
                      "]\r\nDisks=" + std::to_string(disks) + "\r\n";
    for (int i = 1; i <= disks; ++i) inf += "DIR" + std::to_string(i) + "=DISK" + std::to_string(i) + ",0\r\n";
    return inf;
}

// The wizard's text controls by name.
const cl::TControl* wizardControl(const std::string& name)
{
    for (const cl::TControl* control : std::initializer_list<const cl::TControl*>{
             FKForm->lblMes, FKForm->lblReq, FKForm->lblNote, FKForm->lblCSF, FKForm->lblDSF, FKForm->btbBack,
             FKForm->btbOK, FKForm->btbCopy, FKForm->btbCan, FKForm->btnHelp})
        if (control->Name() == name) return control;
    ADD_FAILURE() << "no control " << name;
    // The failure above does not stop the test, and callers read the text of the result at once,
    // so a real control is returned instead of null.
    return FKForm->lblVer;
}

TEST_F(LanguageTexts, WhatEachLanguageShowsOnTheWizard)
{
    // A precondition of the whole test: with a Japanese code page in Windows, the Japanese texts
    // could come out right for the wrong reason.
    ASSERT_EQ(GetACP(), 1252u) << "the Japanese texts must not need a Japanese Windows";
    struct Shown {
        const char* control;
        std::wstring text;
    };
    // section must fit the language that windows and japanese lead to, because the disks are read
    // from that section.
    struct Case {
        const char* what;
        const wchar_t* windows;
        const char* section;
        int disks;
        bool japanese;
        std::vector<Shown> first;  // on the first screen
        std::vector<Shown> disk1;  // after Next, drive A:
    };
    // The cases follow the arguments into the patterns. In German "zwei" is the count word for two
    // disks, and MsgInsertDisk gets the printer name, disk 1 and drive A:. The Italian case uses a
    // single disk and so shows the word for one. The Japanese case runs on an English Windows, so
    // its texts come from the lock alone.
    const Case cases[] = {
        {"Japanese, two disks of 1.44MB", L"ENU", "JP", 2, true,
         {{"lblReq", L"２枚のフォーマット済み 1.44MBフロッピーディスクが必要です。"},
          {"btbCan", L"終了"},
          {"btnHelp", L"\uFF8D\uFF99\uFF8C\uFF9F"}},
         // The printer name and the disk; the drive is named nowhere.
         {{"lblMes", L"KAVRO PRINTER用ドライバのコピーを行います。ディスク 1 をフロッピー"
                          L"ディスクドライブに挿入し\uFF62コピー開始\uFF63をクリックしてください。"},
          {"lblDSF", L"Destination file:(A:)"},
          {"lblCSF", L"Source file:"},
          {"btbCopy", L"コピー開始"},
          {"btbBack", L"< 戻る"}}},
        {"German, disk 1", L"DEU", "DE", 2, false,
         {{"lblReq", L"Für diesen Vorgang benötigen Sie zwei formatierte 3,5-Zoll-HD-Disketten (1,44 MB)."}},
         {{"lblMes", L"Duplizieren der KAVRO PRINTER-Treiberdisketten. Legen Sie die Zieldiskette 1  in das "
                          L"Diskettenlaufwerk A: ein und klicken Sie auf Kopieren."},
          {"lblDSF", L"Ziellaufwerk:(A:)"}}},
        {"Spanish, three disks", L"ESN", "ES", 3, false,
         {{"lblReq", L"Para la copia se necesitan 2 disquetes de 3.5\"/1.44MB formateados."}},
         {{"lblMes", L"Duplicación de los discos del driver para la KAVRO PRINTER. Insertar el disco destino 1 "
                          L"en la unidad de disco A: y seleccionar Copiar."}}},
        {"Italian", L"ITA", "IT", 1, false,
         {{"btbCan", L"Esce"}, {"lblReq", L"Sono necessari uno dischi da 3.5' formattati a 1.44 MB per "
                                                   L"questa operazione."}},
         {{"lblDSF", L"File destinazione:(A:)"}}},
        {"Portuguese, drive A:", L"PTB", "PT", 2, false,
         {{"lblReq", L"Para esta operação são necessárias duas disquetes formatadas de 3 1/2\" e alta densidade "
                          L"(1,44 MB)."}},
         {{"lblCSF", L"Source file:"}, {"lblDSF", L"Ficheiro de destino:(A:)"}}},
        {"French", L"FRA", "FR", 2, false,
         {{"lblReq", L"Deux disquettes 3,5\" formatées en 1,44 Mo seront nécessaires pour cette opération."}},
         {{"lblMes", L"Duplication du disque Pilote d\u2019Impression KAVRO PRINTER. Insérez la disquette "
                          L"destination 1 dans le lecteur A: et sélectionnez Copier."}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        language.set(k.windows);
        writeInf(infFor(k.section, k.disks, k.japanese));
        // The window is shown too, not only created, because the test goes on to click through the
        // wizard.
        startAndShow();
        ASSERT_TRUE(boxes.empty()) << testing_support::toUtf8(lastBox().text);
        // The first screen has to be compared before the click, which changes the same labels for
        // disk 1.
        for (const Shown& s : k.first) EXPECT_EQ(text(wizardControl(s.control)), s.text) << s.control;
        click(FKForm->btbOK);
        for (const Shown& s : k.disk1) EXPECT_EQ(text(wizardControl(s.control)), s.text) << s.control;
        cl::Application().DestroyForms();
    }
}

TEST_F(LanguageTexts, ThePrinterChoiceTakesItsOwnQuitWord)
{
    // The Italian wizard and the printer choice dialog name Quit differently.
    language.set(L"ITA");
    // One disk and no list are enough: the two words are compared as fields, without opening the
    // choice dialog.
    writeInf(infFor("IT", 1, false));
    start();
    EXPECT_EQ(text(FKForm->btbCan), L"Esce");
    EXPECT_EQ(text(FKForm->QuitText), L"Esci");
    EXPECT_EQ(text(FKForm->TitleText), L"Utility di creazione del disco del driver");
}

TEST_F(LanguageTexts, TheJapaneseQuitQuestion)
{
    writeInf(infFor("JP", 1, true));
    startAndShow();
    // Set before the click, since the question is asked and answered while the click is being
    // handled.
    answer = IDCANCEL;
    click(FKForm->btbCan);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"セットアップディスク作成ユーティリティを終了しますか\uFF1F");
    // The caption is the row's Quit word, the same text as QuitText.
    EXPECT_EQ(boxes[0].caption, L"終了");
}

}  // namespace
