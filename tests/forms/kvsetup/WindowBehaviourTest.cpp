// The menu window under the mouse: the halos behind the three choice
// buttons, the info area, the hidden test button. Driven by real mouse
// messages to the controls' windows, and once by the real cursor.
#include "tests/forms/kvsetup/MenuFixture.h"

#include "tests/support/WindowDriver.h"

#include <windows.h>

using testing_support::WindowDriver;
using testing_support::waitFor;

namespace {

// Which halos are lit, as the flags and as what is on the screen.
std::string halos(const TTestMenu* menu)
{
    std::string out;
    const std::int16_t flags[] = {menu->LightOn1, menu->LightOn2, menu->LightOn3};
    const cl::TImage* images[] = {menu->imgLight1, menu->imgLight2, menu->imgLight3};
    for (int k = 0; k < 3; ++k) {
        bool shown = IsWindowVisible(images[k]->Handle()) != FALSE;
        out += flags[k] == 1 ? (shown ? '1' : '?') : (shown ? '!' : '0');
    }
    return out;
}

// A mouse move over the control, handled before this returns.
void moveOver(cl::TControl* control)
{
    RECT r{};
    GetClientRect(control->Handle(), &r);
    SendMessageW(control->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
}

}  // namespace

class MenuWindow : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        openMenu();
    }
    struct Step {
        cl::TControl* over;
        const char* halos;  // after the event: "100" = Install's lit
        std::int16_t hoverButton;
    };
    void run(const std::vector<Step>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            moveOver(steps[i].over);
            EXPECT_EQ(halos(menu), steps[i].halos) << "step " << i << " over " << steps[i].over->Name();
            EXPECT_EQ(menu->HoverButton, steps[i].hoverButton) << "step " << i;
        }
    }
};

TEST_F(MenuWindow, AHaloStaysLitUntilTheSecondEventOutsideItsButton)
{
    run({{menu->btbInst, "100", 1},
         {menu->btbInst, "100", 1},
         {menu->Panel1, "100", 0},  // still lit: the button had the last event
         {menu->Panel1, "000", 0}});
    // Only lighting names the sound, once.
    EXPECT_EQ(menu->Waves, std::vector<std::string>{"sel.wav"});
}

TEST_F(MenuWindow, MovingStraightFromButtonToButtonLightsBothUntilTheNextEvent)
{
    run({{menu->btbInst, "100", 1},
         {menu->btbFkit, "110", 2},
         {menu->btbFkit, "010", 2},
         {menu->BitBtn3, "011", 3},
         {menu->BitBtn3, "001", 3},
         {menu, "001", 0},  // the form's own handler
         {menu->Panel2, "000", 0}});
    EXPECT_EQ(menu->Waves, (std::vector<std::string>{"sel.wav", "sel.wav", "sel.wav"}));
}

TEST_F(MenuWindow, ControlsWithoutAHandlerChangeNothing)
{
    run({{menu->btbFkit, "010", 2}});
    for (cl::TControl* control : std::initializer_list<cl::TControl*>{
             menu->Label1, menu->Label2, menu->Label3, menu->Label4, menu->Bevel1, menu->Bevel2, menu->Bevel3,
             menu->Bevel4, menu->imgMain, menu->imgInfo, menu->imgSepa, menu->Image2, menu->lblVer,
             menu->lblTrad, menu->memWel}) {
        moveOver(control);
        EXPECT_EQ(halos(menu), "010") << control->Name();
        EXPECT_EQ(menu->HoverButton, 2) << control->Name();
    }
}

TEST_F(MenuWindow, TheQuitHaloTakesNoMouseEventsTheOtherTwoClear)
{
    // Over the lit Quit halo (around its button) nothing happens.
    run({{menu->BitBtn3, "001", 3}, {menu->imgLight3, "001", 3}, {menu->imgLight3, "001", 3}});
    // Over the other two halos the clear step runs.
    run({{menu->btbInst, "101", 1}, {menu->imgLight1, "100", 0}, {menu->imgLight1, "000", 0}});
    run({{menu->btbFkit, "010", 2}, {menu->imgLight2, "010", 0}, {menu->imgLight2, "000", 0}});
}

TEST_F(MenuWindow, TheRealCursorLightsAndPutsOutTheHalo)
{
    // Over the Install button, then twice over the bare menu box.
    RECT button{};
    GetWindowRect(menu->btbInst->Handle(), &button);
    ASSERT_TRUE(SetCursorPos((button.left + button.right) / 2, (button.top + button.bottom) / 2));
    EXPECT_TRUE(waitFor([this] { return halos(menu) == "100"; })) << halos(menu);
    EXPECT_EQ(menu->HoverButton, 1);

    POINT bare{300, 190};
    ClientToScreen(menu->Handle(), &bare);
    ASSERT_TRUE(SetCursorPos(bare.x, bare.y));
    EXPECT_TRUE(waitFor([this] { return menu->HoverButton == 0; }));
    ASSERT_TRUE(SetCursorPos(bare.x + 10, bare.y + 5));
    EXPECT_TRUE(waitFor([this] { return halos(menu) == "000"; })) << halos(menu);
}

TEST_F(MenuWindow, TwoClicksOnTheInfoPictureGiveBackTheCompactWindow)
{
    const int left = menu->Left(), top = menu->Top();
    ASSERT_EQ(textOf(menu->imgInfo->Handle()), L"INFO_OFF");

    ASSERT_TRUE(WindowDriver::click(menu->imgInfo->Handle()));
    ASSERT_TRUE(waitFor([this] { return menu->InfoOpen; }));
    EXPECT_EQ(menu->Height(), 410);
    EXPECT_EQ(menu->ClientHeight(), 410);
    EXPECT_EQ(menu->Left(), left);
    EXPECT_EQ(menu->Top(), top);
    EXPECT_TRUE(menu->imgSepa->Visible());
    EXPECT_EQ(textOf(menu->imgInfo->Handle()), L"INFO_ON");
    EXPECT_TRUE(WindowDriver::isVisible(menu->memWel->Handle()));
    EXPECT_EQ(menu->Waves, std::vector<std::string>{"hel.wav"});

    ASSERT_TRUE(WindowDriver::click(menu->imgInfo->Handle()));
    ASSERT_TRUE(waitFor([this] { return !menu->InfoOpen; }));
    EXPECT_EQ(menu->Height(), 232);
    EXPECT_EQ(menu->ClientHeight(), 232);
    EXPECT_EQ(menu->Top(), top);
    EXPECT_FALSE(menu->imgSepa->Visible());
    EXPECT_EQ(textOf(menu->imgInfo->Handle()), L"INFO_OFF");
    EXPECT_EQ(menu->Waves, (std::vector<std::string>{"hel.wav", "hel.wav"}));
}

TEST_F(MenuWindow, TheToggleButtonBelowTheWindowChangesOnlyTheHeight)
{
    // It lies below even the expanded window: a user never reaches it.
    RECT button{}, window{};
    GetWindowRect(menu->BitBtn1->Handle(), &button);
    GetWindowRect(menu->Handle(), &window);
    EXPECT_GE(button.top, window.top + 410);
    EXPECT_FALSE(menu->BitBtn1->TabStop());

    menu->BitBtn1->Click();
    EXPECT_TRUE(menu->InfoOpen);
    EXPECT_EQ(menu->Height(), 410);
    EXPECT_TRUE(menu->imgSepa->Visible());
    EXPECT_EQ(textOf(menu->imgInfo->Handle()), L"INFO_OFF");
    menu->BitBtn1->Click();
    EXPECT_FALSE(menu->InfoOpen);
    EXPECT_EQ(menu->Height(), 232);
    EXPECT_TRUE(menu->Waves.empty());
}

TEST_F(MenuWindow, TheHiddenTestButtonCopiesTheLanguageCode)
{
    destroyMenu();
    language.set(L"ESN");
    openMenu();
    menu->btnTst1->Click();
    EXPECT_EQ(menu->lblIni->Caption(), "ES");
    EXPECT_FALSE(menu->lblIni->Visible());
    EXPECT_FALSE(menu->btnTst1->Visible());
}
