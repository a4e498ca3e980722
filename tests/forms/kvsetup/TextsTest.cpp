// The menu's texts in its six languages, as the window shows them.
#include "tests/forms/kvsetup/MenuFixture.h"

#include "tests/support/Screenshot.h"
#include "tests/support/TextWidth.h"

namespace {

// Shared by both French modes, which differ in their first two lines alone. The comparison is
// letter for letter, so blanks and curly apostrophes here have to be the same as in the menu.
const wchar_t* const frenchHowToStart =
    L"Pour d\u00e9marrer l\u2019installation, cliquez sur Installer.Si vous voulez cr\u00e9er un jeu de disquette "
    L"du pilote d\u2019impression, s\u00e9lectionnez l\u2019utilitaire de cr\u00e9ation du Pilote "
    L"d\u2019Impression.";
// The third line of both Spanish modes, for the same reason kept once.
const wchar_t* const spanishHowToStart =
    L"Para empezar con la instalaci\u00f3n pulsar Instalar. Si se quiere hacer un conjunto de discos de driver, "
    L"seleccionar Utilidad de Creaci\u00f3n de discos de driver.";

}  // namespace

using MenuTexts = MenuTest;

// The printer is named just P, so each first line shows where the name is inserted in that
// language's sentence.
TEST_F(MenuTexts, EachLanguageBuildsItsThreeWelcomeLines)
{
    struct Case {
        const wchar_t* setting;
        const char* mode;
        std::wstring lines[3];
    };
    // German and Italian have no third line, but an empty one is still expected in its place. The
    // last row shows that a mode without texts gives three empty lines in a language other than
    // English too.
    const Case cases[] = {
        {L"DEU", "1",
         {L"Willkommen zum KAVRO Quorvels-Installationsprogramm f\u00fcr den P.",
          L"Dieses Programm installiert den Druckertreiber f\u00fcr Ihren Drucker sowie KAVRO Quorvels,einen "
          L"Online-F\u00fchrer zur Unterst\u00fctzung bei Problemen.",
          L""}},
        {L"DEU", "0",
         {L"Willkommen zum Installationsprogramm f\u00fcr den P.",
          L"Dieses Programm installiert den Treiber f\u00fcr Ihren Drucker.", L""}},
        {L"ITA", "0",
         {L"Benvenuti nel programma d'installazione per P.",
          L"Questo programma installa i driver della vostra stampante.", L""}},
        {L"ITA", "1",
         {L"Questo \u00e8 il programma di installazione dir KAVRO Quorvels, la guida on line per la P.",
          L"Questo programma installa anche i driver per la vostra stampante.", L""}},
        {L"FRA", "0",
         {L"Bienvenue dans le programme d'installation pour l'imprimante P.",
          L"Ce programme installe le pilote d'impression de votre imprimante.", frenchHowToStart}},
        {L"FRA", "1",
         {L"Bienvenue dans le programme d\u2019installation d\u2019KAVRO Quorvels pour les imprimantes P.",
          L"Ce programme installe les pilotes d\u2019impression pour votre imprimante ainsi que KAVRO Quorvels, "
          L"une aide en ligne vous guidant en cas de probl\u00e8me.",
          frenchHowToStart}},
        {L"PTB", "0",
         {L"Bem-vindo ao Programa de Instala\u00e7\u00e3o para a P.",
          L"Este programa instala os controladores da impressora.",
          L"Para iniciar a instala\u00e7\u00e3o, fa\u00e7a clique em Instalar.Se quiser criar um conjunto de "
          L"disquetes de configura\u00e7\u00e3o, seleccione o utilit\u00e1rio de cria\u00e7\u00e3o de disquetes de "
          L"configura\u00e7\u00e3o."}},
        {L"ESN", "0",
         {L"Bienvenidos al programa de instalaci\u00f3n para la P.",
          L"Este programa instala los drivers (controldaores) para su impresora.", spanishHowToStart}},
        {L"ESN", "1",
         {L"Bienvenidos al programa de instalaci\u00f3n de KAVRO: Quorvelis,para la P.",
          L"Este programa instala los drivers (controladores) de su impresora as\u00ed como Quorvelos KAVRO, una "
          L"gu\u00eda Online de ayuda.",
          spanishHowToStart}},
        {L"DEU", "2", {L"", L"", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.setting) + " mode " + c.mode);
        language.set(c.setting);
        // Written anew for each row, because the mode changes along with the language.
        writeSetupInf(std::string("[Printer]\r\nName=P\r\n[Mode]\r\nKAVROQUORVEL=") + c.mode + "\r\n");
        createMenu();
        // Has to hold before the lines are read by index below.
        ASSERT_EQ(menu->memWel->LineCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(memoLine(i), c.lines[i]) << "line " << i;
        destroyMenu();
    }
}

// No SETUP.INF is written, so the captions depend on the Windows language alone, and the version
// stays without the E that the English lock would add.
TEST_F(MenuTexts, CaptionsAndTrademarkLineFollowTheLanguage)
{
    struct Case {
        const wchar_t* setting;
        std::wstring captions[5];  // Label1 to Label4, lblTrad
    };
    const Case cases[] = {
        {L"FRA",
         {L"Choisissez une des options suivantes.", L"Installation", L"G\u00e9n\u00e9ration de disquettes",
          L"Quitter", L"KAVRO\u00ae and KAVRO Nimbra\u2122 sont des marques de TOLVA KAVRO Corporation."}},
        {L"DEU",
         {L"W\u00e4hlen Sie eine der folgenden Optionen.", L"Installieren",
          L"Utility zum Erstellen einer Druckertreiberdiskette", L"Verlassen",
          L"KAVRO\u00ae e KAVRO Nimbra\u2122  sono marchi registrati della TOLVA KAVRO Corporation."}},
        {L"ITA",
         {L"Selezionate uno di questi elementi.", L"Installa", L"Utility di creazione del disco del driver", L"Esci",
          L"KAVRO\u00ae e KAVRO Nimbra\u2122 sono marchi registrati della TOLVA KAVRO Corporation."}},
        {L"PTB",
         {L"Seleccione a partir dos itens seguintes.", L"Instalar",
          L"Utilit\u00e1rio de cria\u00e7\u00e3o da disquete do controlador", L"Sair",
          L"KAVRO\u00ae e KAVRO Nimbra\u2122 s\u00e3o marcas registadas da TOLVA KAVRO Corporation."}},
        {L"ESN",
         {L"Seleccione un \u00edtem de la lista.", L"Instalar", L"Utilidad de creaci\u00f3n de disquetes", L"Salir",
          L"KAVRO\u00ae y KAVRO Nimbra\u2122 son marcas registradas de TOLVA KAVRO Corporation."}},
        {L"ENU",
         {L"Select from the following items.", L"Install", L"Driver disk creation utility", L"Quit",
          L"KAVRO\u00ae and KAVRO Nimbra\u2122 are registered trademarks of TOLVA KAVRO CORPORATION."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing_support::toUtf8(c.setting));
        language.set(c.setting);
        createMenu();
        // The order must be that of the captions in the table, as the loop pairs the two by index.
        cl::TLabel* labels[] = {menu->Label1, menu->Label2, menu->Label3, menu->Label4, menu->lblTrad};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(labels[i]->Caption().toWide(), c.captions[i]);
            // The caption property and the window's own text are two separate things. Checking the
            // second makes sure that the label passes its caption on to its window.
            EXPECT_EQ(textOf(labels[i]->Handle()), c.captions[i]);  // what a screen reader reads
        }
        EXPECT_EQ(menu->lblVer->Caption(), "1.30");
        destroyMenu();
    }
}

// The choices' captions break at blanks: the utility's caption, the one
// with room for two lines, takes its second line when its text is wider than
// the label (385 pixels), and stays on one line when it is not.
TEST_F(MenuTexts, TheUtilityCaptionTakesASecondLineWhenItIsWiderThanItsLabel)
{
    // The flag is the expected outcome and, at the same time, the condition that the caption's
    // measured width is held to before the picture is taken.
    struct Case {
        const char* caption;
        bool twoLines;
    };
    const Case cases[] = {{"Utility zum Erstellen einer Druckertreiberdiskette oder mehrerer", true},
                          {"Driver disk creation utility", false}};
    language.set(L"ENU");
    // openMenu and not createMenu, since the picture needs the window on the screen.
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        menu->Label3->setCaption(c.caption);
        // Checks the test's own premise with the fonts of this machine: if the width did not fall
        // on the expected side of 385, the picture would prove nothing about line breaks.
        ASSERT_EQ(testing_support::textWidth(menu->Label3->Caption().toWide(), L"Arial", 16, true) > 385, c.twoLines);
        // Label3 stands at 88, 124, 385 x 37 on the borderless window; a
        // second line of its 16-pixel font starts 18 rows down.
        const testing_support::Image shot = testing_support::Screenshot::ofWindowWhenSettled(menu->Handle());
        // Counts pure white pixels, the colour of the text, so blended pixels at the edges of
        // letters do not count. One is enough to show that a second line was drawn.
        int white = 0;
        // Covers rows 143 to 160 and columns 88 to 472, which is the label's lower part. Starting
        // at 19 rows down, one below the start of the second line, keeps clear of the first line.
        for (int y = 124 + 19; y < 124 + 37; ++y)
            for (int x = 88; x < 88 + 385; ++x) white += shot.at(x, y) == 0xFFFFFFu;
        EXPECT_EQ(white > 0, c.twoLines) << white << " white pixels below the first line";
    }
}

// English is the answer for whatever is not 1 to 5, so 0, negative numbers and the largest 16-bit
// value need no check by the caller.
TEST_F(MenuTexts, IndexesOtherThanOneToFiveGiveEnglish)
{
    language.set(L"FRA");
    createMenu();
    for (std::int16_t index : {0, 6, 7, -1, 32767}) {
        // Goes back to French before each index; otherwise the English left by the previous pass
        // would let a call that changed nothing succeed.
        menu->SetLanguageTexts(1);
        ASSERT_EQ(menu->Label4->Caption(), "Quitter");
        menu->SetLanguageTexts(index);
        EXPECT_EQ(menu->Label4->Caption(), "Quit") << index;
        // The stored text still has its %s, as SetLanguageTexts does not insert the printer's
        // name.
        EXPECT_EQ(menu->WelcomeText[0], "Welcome to the Install Program for the %s.") << index;
        // The call leaves the memo empty. Creation puts the welcome lines in afterwards, so
        // setting the texts twice does not double them.
        EXPECT_EQ(menu->memWel->LineCount(), 0);
    }
}
