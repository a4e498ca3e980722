// PLAINKV.EXE: KVSETUP's window in plain Win32, for the start-up benchmark:
// the same application window, borderless topmost window, child windows,
// fonts and pictures, and the same profile reads, with the English texts.
#include "tools/bench/PlainWindows.h"

using namespace plain;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The search path is narrowed before other libraries are asked for, and the classes are
    // registered before the first window needs them.
    limitLibrarySearch();
    registerClasses();
    applicationWindow(L"KAVRO  Installer");
    const COLORREF navy = RGB(0, 0, 128), white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    // Half the width of 512 is 256, so the window is centred across. The vertical offset is 205
    // rather than half of 232: a 1024 by 768 screen puts it at 256, 179.
    HWND window = form(L"KAVRO  Installer", WS_POPUP, GetSystemMetrics(SM_CXSCREEN) / 2 - 256,
                       GetSystemMetrics(SM_CYSCREEN) / 2 - 205, 512, 232, L"KVSETUP", RGB(0, 128, 128));
    HFONT system13 = font(L"System", 13);
    HFONT heading = font(L"Arial", 16, true);

    // This label and the button after it are children of the form, not of the panel, and both stay
    // hidden.
    control(window, Kind::Label, 344, 200, 41, 25, L"lblIni", look(navy, GetSysColor(COLOR_BTNFACE), system13), false);
    plain::system(window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 224, 200, 97, 25, L"sLanguage", system13, false);
    // Covers the form's whole client area. The controls that follow are placed relative to it.
    HWND panel = control(window, Kind::Panel, 0, 0, 512, 232, L"", look(black, navy, system13));
    control(panel, Kind::Image, 8, 8, 85, 24, L"LOGO", pictured(L"LOGO"));
    control(panel, Kind::Label, 88, 180, 145, 16, L"Quit", look(white, navy, font(L"Arial", 17, true)));
    // With a client height of 232, a top of 456 is outside the visible part. The same holds for
    // the other controls placed at 232 or lower.
    control(panel, Kind::Image, 16, 456, 97, 121, L"SOURCE", pictured(L"SOURCE"));
    control(panel, Kind::Label, 472, 12, 21, 13, L"1.30", look(white, navy, font(L"Arial", 10)));
    control(panel, Kind::Image, 176, 456, 121, 41, L"", Look());
    control(panel, Kind::Image, 176, 504, 121, 41, L"", Look());
    control(panel, Kind::Label, 96, 35, 337, 25, L"Select from the following items.", look(white, navy, heading));
    control(panel, Kind::Label, 120, 304, 52, 24, L"Label5", look(black, navy, system13));
    control(panel, Kind::Image, 221, 221, 81, 14, L"SEPARATOR_LINE", pictured(L"SEPARATOR_LINE"), false);
    // One load serves three hidden images, since control copies the Look and with it the bitmap
    // handle.
    const Look halo = pictured(L"HALO");
    for (int top : {56, 104, 160}) control(panel, Kind::Image, 24, top, 57, 57, L"HALO", halo, false);
    control(panel, Kind::Image, 352, 440, 81, 57, L"", Look());
    control(panel, Kind::Label, 88, 124, 385, 37, L"Driver disk creation utility", look(white, navy, heading));
    control(panel, Kind::Label, 88, 76, 177, 16, L"Install", look(white, navy, heading));
    control(panel, Kind::Bevel, 16, 56, 6, 161, L"", bevel(Shape::LeftLine));
    // Raised puts the highlight row above the shadow row. The line at 216 leaves the flag off and
    // has them the other way round.
    control(panel, Kind::Bevel, 16, 56, 481, 5, L"", bevel(Shape::TopLine, true));
    control(panel, Kind::Bevel, 488, 56, 9, 162, L"", bevel(Shape::RightLine));
    control(panel, Kind::Bevel, 16, 216, 481, 5, L"", bevel(Shape::TopLine));
    // This bitmap is shared by two images and by the last glyph button below, so it must outlive
    // all three.
    const Look infoOff = pictured(L"INFO_OFF");
    control(panel, Kind::Image, 458, 192, 28, 20, L"INFO_OFF", infoOff);
    control(panel, Kind::Image, 160, 424, 41, 25, L"INFO_ON", pictured(L"INFO_ON"));
    control(panel, Kind::Image, 216, 424, 41, 25, L"INFO_OFF", infoOff);
    control(panel, Kind::Image, 432, 12, 39, 13, L"VERSION_BADGE", pictured(L"VERSION_BADGE"));

    const std::wstring folder = programFolder();
    control(panel, Kind::Label, 120, 8, 38, 16, folder.c_str(), look(black, navy, system13), false);
    // Starts at 236, below the visible area. The trademark label inside it counts its position
    // from this panel.
    HWND info = control(panel, Kind::Panel, 16, 236, 481, 158, L"Panel2", look(black, black, system13));
    control(info, Kind::Label, 8, 144, 465, 13,
            L"KAVRO\u00ae and KAVRO Nimbra\u2122 are registered trademarks of TOLVA KAVRO CORPORATION.",
            look(white, black, font(L"Arial", 10, true)));

    // The language, the starter's window and the menu's settings, as the
    // menu reads them.
    std::wstring language = profile(nullptr, L"intl", L"sLanguage", L"ENU");
    // The title has one space, while this program's own windows have two, so the search can't find
    // them. PLAINSET gives this title to both its application window and its form. Closing either
    // one ends in closing the form.
    if (HWND starter = FindWindowW(nullptr, L"KAVRO Installer")) {
        SetActiveWindow(starter);
        SendMessageW(starter, WM_CLOSE, 0, 0);
    }
    // Handles what has queued up so far while the window is still hidden.
    processMessages();
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const std::wstring inf = folder + L"SETUP.INF";
    profile(inf.c_str(), L"Country", L"ENLock", L"NO");
    // The key is the first two letters of the language: ENU gives EN, DEU gives DE. A language
    // without an entry leads to a second read under EN. The values themselves are dropped.
    if (profile(inf.c_str(), L"Country", language.substr(0, 2).c_str(), L"").empty())
        profile(inf.c_str(), L"Country", L"EN", L"");
    // Read before the welcome text is put together, which contains it.
    std::wstring printer = profile(inf.c_str(), L"Printer", L"Name", L"KAVRO PRINTER");
    profile(inf.c_str(), L"Mode", L"KAVROQUORVEL", L"0");
    // The memo breaks its text at \r\n, so these pairs mark the paragraphs.
    std::wstring welcome = L"Welcome to the Install Program for the " + printer +
                           L".\r\nThis program installs the driver, utilities, and help for your printer.\r\n"
                           L"To Start with the installation click Install. If you want to make a set of backup "
                           L"driver disks, select the Driver disk creation utility.";
    control(panel, Kind::Memo, 24, 240, 465, 137, welcome.c_str(), look(white, black, font(L"Arial", 13, true)));

    // The buttons need the panel as parent, since the parent's window procedure draws them. Each
    // of the first three is 41 wide and sits in the middle of a halo of 57: (57 - 41) / 2 = 8, so
    // the halo at 24, 160 gives 32, 168.
    glyphButton(panel, 32, 168, 41, picture(L"GLYPH_QUIT"));
    glyphButton(panel, 32, 64, 41, picture(L"GLYPH_INSTALL"));
    glyphButton(panel, 32, 112, 41, picture(L"GLYPH_DISK"));
    // Takes the bitmap handle already loaded for the images instead of loading it again.
    glyphButton(panel, 128, 424, 20, infoOff.picture);

    // Comes last so that the children exist before anything is seen. UpdateWindow then has the
    // form painted without waiting for the message loop.
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return run();
}
