// The utility's command line and language: the switch, the language
// override, the INF named on the command line and the Windows setting.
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

// Starts the utility with different arguments and Windows language settings and checks what it
// makes of them. The arguments set the back mode, the override code and the INF name; the override
// picks the texts, while the Windows setting still picks the INF section. Each source is tested
// alone first, then the two against each other, and ReadWindowsLanguage is finally called on a
// running form.
TEST_F(Startup, CommandLineSwitchLanguageAndInf)
{
    struct Case {
        const wchar_t* arguments;
        bool back;
        const wchar_t* overrideCode;  // empty: no override
        const wchar_t* infName;
        bool infChosen;
        int langIndex;
    };
    // Only the whole word /BACK, in any case, is the back switch, and an INF after it is ignored.
    // Otherwise the first character is dropped whatever it is and the next two become the code:
    // "/BACKUP" gives BA, and a quoted "/FR" gives /F. A single character leaves no code. A third
    // argument makes the INF name be ignored.
    const Case cases[] = {
        {L"", false, L"", L"FLOPKIT.INF", false, 6},
        {L"/BACK", true, L"", L"FLOPKIT.INF", false, 6},
        {L"/back", true, L"", L"FLOPKIT.INF", false, 6},
        {L"/BACK printer.inf", true, L"", L"FLOPKIT.INF", false, 6},
        {L"/BACKUP", false, L"BA", L"FLOPKIT.INF", false, 6},
        {L"/FR", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"-fr", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"xFR", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"/FRENCH", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"/F", false, L"F", L"FLOPKIT.INF", false, 6},
        {L"/JP", false, L"JP", L"FLOPKIT.INF", false, 6},
        {L"/XX", false, L"XX", L"FLOPKIT.INF", false, 6},
        {L"/it printer.inf", false, L"IT", L"PRINTER.INF", true, 3},
        {L"  /pt\t\tprinter.inf  ", false, L"PT", L"PRINTER.INF", true, 4},
        {L"/FR a.inf b", false, L"FR", L"FLOPKIT.INF", false, 1},
        {L"X printer.inf", false, L"", L"PRINTER.INF", true, 6},
        {L"\"/FR\" printer.inf", false, L"/F", L"PRINTER.INF", true, 6},
    };
    // A printer list in FLOPKIT.INF: only a named INF skips the choice.
    writeInf(editedInf(CompleteInf, {"LIST=1"}));
    // This INF has no printer list, so naming it brings the three disks straight away.
    writeFile(L"PRINTER.INF", CompleteInf);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments [" << testing_support::toUtf8(c.arguments) << "]");
        start(c.arguments);
        EXPECT_EQ(FKForm->BackMode, c.back);
        EXPECT_EQ(FKForm->LangOverride, *c.overrideCode != 0);
        EXPECT_EQ(text(FKForm->LangOverrideCode), c.overrideCode);
        EXPECT_EQ(text(FKForm->InfName), c.infName);
        EXPECT_EQ(FKForm->InfChosen, c.infChosen);
        EXPECT_EQ(FKForm->LangIndex, c.langIndex);
        EXPECT_EQ(FKForm->DiskCount, c.infChosen ? 3 : 0);
        FKForm->BackMode = false;
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, TheLanguageOverrideChangesTheTextsButNotTheSection)
{
    struct Case {
        const wchar_t* arguments;
        int langIndex;
        const wchar_t* selectDrive;
    };
    // An override without a row of its own, such as JP, gives English and not the German of
    // Windows.
    const Case cases[] = {
        {L"/FR", 1, L"Sélectionnez le lecteur de disquette destination."},
        {L"/JP", 6, L"Select a destination floppy drive to copy to."},
        {L"", 2, L"Wählen Sie das Diskettenlaufwerk aus, auf das Sie kopieren wollen."},
    };
    language.set(L"DEU");
    writeInf(SectionsInf);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.arguments));
        start(c.arguments);
        EXPECT_EQ(FKForm->LangIndex, c.langIndex);
        EXPECT_EQ(text(FKForm->lblMes), c.selectDrive);
        EXPECT_EQ(text(FKForm->DirName[1]), L"GERMAN") << "the disks of the Windows setting";
        EXPECT_EQ(FKForm->DiskCount, 3);
        cl::Application().DestroyForms();
    }
}

TEST_F(Startup, TheWindowsLanguageSettingGivesCodeAndIndex)
{
    struct Case {
        const wchar_t* setting;  // nullptr: no value at all
        const wchar_t* code;
        int index;
    };
    // The setting must match as a whole, in any case: "F" and "CATALAN" give English. ESN, EUQ and
    // CAT share Spanish.
    const Case cases[] = {
        {L"ENU", L"EN", 6}, {L"fra", L"FR", 1}, {L"DEU", L"DE", 2}, {L"ItA", L"IT", 3}, {L"PTB", L"PT", 4},
        {L"ESN", L"ES", 5}, {L"EUQ", L"ES", 5}, {L"cat", L"ES", 5},  {L"JPN", L"EN", 6}, {L"", L"EN", 6},
        {L"F", L"EN", 6},   {nullptr, L"EN", 6}, {L"CATALAN", L"EN", 6},
    };
    writeInf(CompleteInf);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? testing_support::toUtf8(c.setting) : "missing");
        if (c.setting) language.set(c.setting);
        else language.remove();
        // This call must come before the index check, since it also sets LangIndex.
        EXPECT_EQ(text(FKForm->ReadWindowsLanguage()), c.code);
        EXPECT_EQ(FKForm->LangIndex, c.index);
    }
}

}  // namespace
