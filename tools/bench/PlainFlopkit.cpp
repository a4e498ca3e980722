// PLAINFK.EXE: FLOPKIT's wizard window in plain Win32, for the start-up
// benchmark: the same application window, borderless topmost window, child
// windows (the picture stores and working lists below the client area too),
// fonts, pictures, drive list, folder lists and INF reads, with the English
// texts and one disk icon per disk.
#include "tools/bench/PlainWindows.h"

#include <algorithm>
#include <vector>

using namespace plain;

namespace {

// An INF value as the utility reads it: once without a default, and again
// with the default when that gives nothing.
std::wstring infValue(const std::wstring& inf, const wchar_t* section, const wchar_t* key, const wchar_t* fallback)
{
    // The empty default makes a missing key come back as an empty string, and that triggers the
    // second read. With no Name under Printer the first read gives nothing and the second returns
    // KAVRO PRINTER. A key that is present but blank stays blank, since the profile functions use
    // the default just for keys they don't find.
    std::wstring value = profile(inf.c_str(), section, key, L"");
    return value.empty() ? profile(inf.c_str(), section, key, fallback) : value;
}

// The strings are lent to the control for the length of the call: SendMessageW returns after the
// list box has stored its own copy, so the vector may go away afterwards. An empty vector sends
// nothing.
void addStrings(HWND list, UINT message, const std::vector<std::wstring>& items)
{
    for (const std::wstring& item : items) SendMessageW(list, message, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Comes before any other work so that libraries loaded later on are already looked up under
    // the narrowed search path.
    limitLibrarySearch();
    // Must precede the first window: CreateWindowExW fails for a class that isn't registered yet.
    registerClasses();
    applicationWindow(L"KAVRO FD Creation Utility");
    const COLORREF black = RGB(0, 0, 0), navy = RGB(0, 0, 128), red = RGB(255, 0, 0);
    // The -1 asks for centring, so the 0 after it is not used. A bare WS_POPUP has no frame, which
    // makes the outer size equal to the client size: on a 1024 by 768 screen the window lands at
    // 248, 274.
    HWND window = form(L"KAVRO Driver Disk Creation Utility", WS_POPUP, -1, 0, 527, 219, L"FLOPKIT",
                       GetSysColor(COLOR_BTNFACE));
    HFONT arial13 = font(L"Arial", 13), arial12 = font(L"Arial", 12);

    // What the windows show comes from the language and the INF first.
    const std::wstring folder = programFolder(), inf = folder + L"FLOPKIT.INF";
    // A null file name reads the user's WIN.INI settings. The result is dropped here, as are those
    // of the reads below up to Disks: they are made for the time they take.
    profile(nullptr, L"intl", L"sLanguage", L"ENU");
    infValue(inf, L"Printer", L"Name", L"KAVRO PRINTER");
    infValue(inf, L"Mode", L"ENLock", L"NO");
    infValue(inf, L"Mode", L"JPLock", L"NO");
    infValue(inf, L"Mode", L"FDSize", L"FREE");
    infValue(inf, L"Multi", L"LIST", L"0");
    // The clamp keeps the count within 0 to 5, which the index into counts and the row of disk
    // icons rely on. A value of 7 becomes 5, -1 becomes 0, and text that is no number gives 0
    // through _wtoi.
    int disks = std::min(std::max(_wtoi(infValue(inf, L"EN", L"Disks", L"0").c_str()), 0), 5);
    // The keys are numbered from 1: with two disks DIR1 and DIR2 are read, with none the loop does
    // nothing.
    for (int i = 1; i <= disks; ++i) infValue(inf, L"EN", (L"DIR" + std::to_wstring(i)).c_str(), L"EN");
    // Indexed by the disk count itself, so entry 1 is One. Raising the upper clamp above needs
    // more entries here.
    static const wchar_t* const counts[] = {L"", L"One", L"Two", L"Three", L"Four", L"Five"};

    // The panel fills the whole client area and is the parent of the controls below, so their
    // coordinates count from its corner.
    HWND panel = control(window, Kind::Panel, 0, 0, 527, 219, L"", look(black, GetSysColor(COLOR_BTNFACE), font(L"System", 13)));
    control(panel, Kind::Image, 22, 168, 85, 24, L"LOGO", pictured(L"LOGO"));
    control(panel, Kind::Bevel, 16, 48, 97, 115, L"", Look());
    control(panel, Kind::Image, 24, 55, 80, 100, L"STATE_REQ", pictured(L"STATE_REQ"));
    control(panel, Kind::Label, 8, 10, 513, 31, L"Select a destination floppy drive to copy to.",
            look(black, GetSysColor(COLOR_BTNFACE), font(L"Arial", 13, true)));
    // The height of a combo box takes in its dropped list, hence 24 + 16 * 8 + 2 = 154 rather than
    // the height of the edit line.
    HWND drives = plain::system(panel, L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_HASSTRINGS | WS_VSCROLL,
                                0, 432, 48, 73, 24 + 16 * 8 + 2, L"", arial13);
    control(panel, Kind::Label, 136, 72, 0, 0, L"Source file:", look(black, GetSysColor(COLOR_BTNFACE), arial13), false);
    control(panel, Kind::Label, 136, 112, 0, 0, L"Destination file:", look(black, GetSysColor(COLOR_BTNFACE), arial13), false);
    control(panel, Kind::Label, 144, 88, 361, 15, L"", look(black, GetSysColor(COLOR_BTNFACE), arial12), false);
    control(panel, Kind::Label, 144, 128, 361, 15, L"", look(black, GetSysColor(COLOR_BTNFACE), arial12), false);
    // The client area ends at 219, so a top of 224 or more puts a control out of sight. It still
    // costs a window and the loading of its bitmap.
    control(panel, Kind::Image, 216, 224, 89, 113, L"STATE_FDOVER", pictured(L"STATE_FDOVER"));
    control(panel, Kind::Image, 320, 224, 89, 113, L"STATE_FDWRITEP", pictured(L"STATE_FDWRITEP"));
    control(panel, Kind::Image, 8, 224, 89, 113, L"STATE_FD", pictured(L"STATE_FD"));
    control(panel, Kind::Image, 104, 224, 89, 113, L"STATE_CD", pictured(L"STATE_CD"));
    control(panel, Kind::Image, 8, 352, 89, 105, L"STATE_CNG", pictured(L"STATE_CNG"));
    const DWORD button = BS_PUSHBUTTON | WS_TABSTOP;
    plain::system(panel, L"BUTTON", button, 0, 432, 176, 73, 25, L"Quit", arial12);
    plain::system(panel, L"BUTTON", button, 0, 216, 176, 97, 25, L"Next >", arial12);
    // Hidden by the last argument, like the Back and OK buttons further down. OK would overlap
    // this one and Quit if they were shown together.
    plain::system(panel, L"BUTTON", button, 0, 328, 176, 89, 25, L"Copy", arial12, false);
    control(panel, Kind::Image, 216, 352, 89, 105, L"STATE_FDIN", pictured(L"STATE_FDIN"));
    // LBS_NOINTEGRALHEIGHT keeps the height at exactly 73 instead of rounding it down to whole
    // rows. There is no LBS_SORT, so the lists show their items in the order they are added.
    const DWORD list = WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_TABSTOP;
    HWND folders = plain::system(panel, L"LISTBOX", list, WS_EX_CLIENTEDGE, 16, 472, 169, 73, L"", nullptr);
    HWND files = plain::system(panel, L"LISTBOX", list, WS_EX_CLIENTEDGE, 200, 472, 169, 73, L"", nullptr);
    plain::system(panel, L"BUTTON", button, 0, 120, 176, 97, 25, L"< Back", arial12, false);
    control(panel, Kind::Image, 104, 352, 89, 105, L"STATE_REQ", pictured(L"STATE_REQ"));
    // Built after the disk count is known, because the label below gets its final text at
    // creation. With three disks it begins with Three formatted.
    std::wstring needed = std::wstring(counts[disks]) +
                          L" formatted 3 \u00bd\" high-density floppy diskettes (1.44MB) will be required for this "
                          L"operation.";
    control(panel, Kind::Label, 128, 118, 361, 41, needed.c_str(), look(red, GetSysColor(COLOR_BTNFACE), arial13));
    plain::system(panel, L"BUTTON", button, 0, 432, 144, 73, 25, L"Help", arial12);
    control(panel, Kind::Label, 128, 75, 385, 38,
            L"If you want to install the printer driver from floppy disks, please use this utility.",
            look(navy, GetSysColor(COLOR_BTNFACE), arial13));
    control(panel, Kind::Label, 13, 205, 60, 12, L"Version 1.30", look(black, GetSysColor(COLOR_BTNFACE), font(L"Arial", 10)));
    plain::system(panel, L"BUTTON", button, 0, 384, 176, 81, 25, L"OK", arial13, false);
    // A default Look has no picture, so painting such an image draws nothing, but its window
    // exists.
    control(panel, Kind::Image, 424, 224, 89, 113, L"", Look());
    control(panel, Kind::Label, 424, 352, 0, 0, L"", Look());
    // BottomLine uses the last two pixel rows of the control: with top 32 and height 14 the
    // visible groove lies at 44 and 45.
    control(panel, Kind::Bevel, 8, 32, 513, 14, L"", bevel(Shape::BottomLine));
    control(panel, Kind::Bevel, 8, 192, 513, 12, L"", bevel(Shape::BottomLine));
    // Loaded once and reused: control copies the Look, so the icons share this one bitmap handle.
    Look disk = pictured(L"DISK");
    control(panel, Kind::Image, 424, 384, 41, 25, L"DISK", disk);
    control(panel, Kind::Image, 424, 424, 41, 33, L"DISK_GREY", pictured(L"DISK_GREY"));
    control(panel, Kind::Image, 48, 176, 9, 9, L"", Look());
    // Five disks stand at 120, 142, 164, 186 and 208. The step of 22 is less than the width of 25,
    // so neighbouring windows overlap by three pixels.
    for (int i = 0; i < disks; ++i) control(panel, Kind::Image, 120 + 22 * i, 48, 25, 25, L"DISK", disk);

    // The removable drives, and the program's folder and files in the lists.
    DWORD present = GetLogicalDrives();
    // Bit 0 of the mask is drive A, bit 2 drive C. Testing the bit first spares the type query for
    // letters that are not in use.
    for (int d = 0; d < 26; ++d) {
        wchar_t root[] = {static_cast<wchar_t>(L'A' + d), L':', L'\\', 0};
        if ((present & (1u << d)) && GetDriveTypeW(root) == DRIVE_REMOVABLE) {
            // GetDriveTypeW wants the root with its backslash, the list wants the bare A: form, so
            // the backslash is cut off after the query.
            root[2] = 0;
            SendMessageW(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(root));
        }
    }
    SendMessageW(drives, CB_SETCURSEL, 0, 0);
    std::vector<std::wstring> levels;
    for (std::size_t start = 0, end; start < folder.size() - 1; start = end + 1) {
        end = folder.find(L'\\', start);
        // The comparison adds one character for the first level alone, which keeps the backslash
        // of the drive root.
        levels.push_back(folder.substr(start, end - start + (start == 0)));
    }
    addStrings(folders, LB_ADDSTRING, levels);
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"*.*").c_str(), &data);
    // When the search fails the list of files simply stays empty.
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
                names.emplace_back(data.cFileName);
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    // Sorted here because the list box doesn't sort. The invariant locale gives the same order
    // under any user language, and case is ignored.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE | SORT_STRINGSORT, a.c_str(), -1, b.c_str(), -1) ==
               CSTR_LESS_THAN;
    });
    addStrings(files, LB_ADDSTRING, names);

    // The form is created without the topmost style, so it is raised here. The two flags make the
    // zero position and size count for nothing.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Shown after the children and list contents are in place, so the window first appears
    // complete.
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return run();
}
