#include "classlib/controls/FileLists.h"

#include "classlib/framework/Layout.h"

#include <algorithm>

namespace cl {

namespace {

bool isFolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "A:\DISK1\" and "A:\DISK1" name the same folder; a drive's root keeps its
// backslash.
std::wstring folderPath(const ShortString& path)
{
    std::wstring wide = path.toWide();
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
    if (wide.size() == 2 && wide[1] == L':') wide += L'\\';
    return wide;
}

}  // namespace

TListBoxBase::TListBoxBase(TComponent* owner, const wchar_t* className)
    : TControl(owner), className_(className)
{
    setTabStop(true);
    parentColor_ = false;
    setColor(clWindow);
    baseProc_ = registerControlClass(className, L"LISTBOX", 0);
}

TControl::WindowSpec TListBoxBase::windowSpec() const
{
    return {className_, static_cast<DWORD>(WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY),
            WS_EX_CLIENTEDGE};
}

void TListBoxBase::handleCreated()
{
    SendMessageW(hwnd_, LB_SETITEMHEIGHT, 0, itemHeight_);
    setItems(items_);
}

void TListBoxBase::setItems(std::vector<ShortString> items)
{
    items_ = std::move(items);
    if (!hwnd_) return;
    // Drawn once when the list is full, not once an entry (each costs some
    // milliseconds). WM_SETREDRAW also switches the shown style, so a hidden
    // list is left alone: it draws nothing anyway.
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    const bool shown = (style & WS_VISIBLE) != 0;
    if (shown) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    for (const ShortString& text : items_)
        SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.toWide().c_str()));
    if (shown) {
        // Redraw back on sets the scroll bar, which a shown list draws at
        // once (some milliseconds, also where no one sees the list, as the
        // copy engine's lists). Set while the list counts as hidden, the bar
        // is drawn with the rest at the next paint.
        SetWindowLongW(hwnd_, GWL_STYLE, style & ~WS_VISIBLE);
        SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
        SetWindowLongW(hwnd_, GWL_STYLE, style);
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

bool TListBoxBase::setLayoutProperty(const std::string& name, const LayoutValue& value,
                                     LayoutContext& context)
{
    if (name == "ItemHeight") {
        itemHeight_ = value.asInteger();
        return true;
    }
    return TControl::setLayoutProperty(name, value, context);
}

TDirectoryListBox::TDirectoryListBox(TComponent* owner)
    : TListBoxBase(owner, L"TDirectoryListBox")
{
}

void TDirectoryListBox::setDirectory(const ShortString& path)
{
    std::wstring folder = folderPath(path);
    if (folder.empty() || !isFolder(folder)) throw EInOutError();
    directory_ = ShortString::fromWide(folder, CodePage::System);

    // The path from the root down, one level an entry.
    std::vector<ShortString> levels;
    std::size_t start = 0;
    while (start < folder.size()) {
        std::size_t end = folder.find(L'\\', start);
        std::wstring part = folder.substr(start, end == std::wstring::npos ? std::wstring::npos
                                                                           : end - start + (start == 0));
        if (!part.empty()) levels.push_back(ShortString::fromWide(part, CodePage::System));
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    setItems(levels);
    if (OnChange) OnChange(this);
}

bool TDirectoryListBox::setLayoutProperty(const std::string& name, const LayoutValue& value,
                                          LayoutContext& context)
{
    if (name == "OnChange") {
        OnChange = context.notifyHandler(value);
        return true;
    }
    return TListBoxBase::setLayoutProperty(name, value, context);
}

TFileListBox::TFileListBox(TComponent* owner) : TListBoxBase(owner, L"TFileListBox") {}

void TFileListBox::setDirectory(const ShortString& path)
{
    std::vector<ShortString> files = listFiles(path);
    directory_ = ShortString::fromWide(folderPath(path), CodePage::System);
    setItems(std::move(files));
}

std::vector<ShortString> TFileListBox::listFiles(const ShortString& folder)
{
    std::wstring dir = folderPath(folder);
    if (dir.empty() || !isFolder(dir)) throw EInOutError();
    if (dir.back() != L'\\') dir += L'\\';

    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((dir + L"*.*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
        do {
            if (!(data.dwFileAttributes & skipped)) names.emplace_back(data.cFileName);
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    // The order of a sorted list box: the system's string order with letter
    // case ignored (the same on every machine), then the exact names.
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        int order = CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE | SORT_STRINGSORT, a.c_str(),
                                   static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()));
        if (order != CSTR_EQUAL) return order == CSTR_LESS_THAN;
        return a < b;  // names that differ only in letter case, on a case-sensitive disk
    });
    std::vector<ShortString> out;
    out.reserve(names.size());
    for (const std::wstring& name : names) out.push_back(ShortString::fromWide(name, CodePage::System));
    return out;
}

}  // namespace cl
