/*
 * Wraps the system's COMBOBOX window and keeps its own list of entries, so that it can be filled
 * before the window exists. handleCreated copies the entries and the selection into a new window;
 * after that, changes go to both. While a window exists it is the authority on the selection and
 * the edited text. Style and entry height are read when the window is created, so the layout has
 * to set them earlier.
 */
#include "classlib/controls/ComboBox.h"

#include "classlib/framework/Layout.h"

namespace cl {

TComboBox::TComboBox(TComponent* owner) : TControl(owner)
{
    setTabStop(true);
    parentColor_ = false;
    baseProc_ = registerControlClass(L"TComboBox", L"COMBOBOX", 0);
}

TControl::WindowSpec TComboBox::windowSpec() const
{
    // CBS_HASSTRINGS makes the window keep its own copies of the strings, in the owner-drawn style
    // too.
    DWORD style = WS_VSCROLL | CBS_HASSTRINGS;
    switch (style_) {
    case csDropDown: style |= CBS_DROPDOWN | CBS_AUTOHSCROLL; break;
    case csDropDownList: style |= CBS_DROPDOWNLIST; break;
    case csOwnerDrawFixed: style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED; break;
    }
    return {L"TComboBox", style, 0};
}

void TComboBox::createHandle()
{
    // A combo box window's height is that of its dropped-down list.
    int height = Height();
    // Creates the window tall enough for the list. With entries 16 high, listHeight() is 16 * 8 +
    // 2 = 130, so a closed height of 24 becomes 154.
    TControl::setBounds(Left(), Top(), Width(), height + listHeight());
    TControl::createHandle();
    // Puts the closed height back; otherwise the next creation would start from 154 and add the
    // list again. The call names TControl to bypass the override below, which would move the
    // window to its full height.
    TControl::setBounds(Left(), Top(), Width(), height);
}

void TComboBox::setBounds(int left, int top, int width, int height)
{
    TControl::setBounds(left, top, width, height);
    // The base class is given the closed height, the window the height with its list.
    if (hwnd_) MoveWindow(hwnd_, left, top, width, height + listHeight(), TRUE);
}

void TComboBox::handleCreated()
{
    // The entry height applies to the list we draw ourselves.
    if (style_ == csOwnerDrawFixed) {
        // Index -1 sets the height of the closed selection field, index 0 that of the list
        // entries.
        SendMessageW(hwnd_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight_);
        SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, itemHeight_);
    }
    // The temporary wide string lives until SendMessageW returns, which is long enough because the
    // window copies it.
    for (const ShortString& text : items_)
        SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.toWide().c_str()));
    // Must follow the entries, as an index cannot be selected before it exists.
    if (itemIndex_ >= 0) SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
}

void TComboBox::ClearItems()
{
    items_.clear();
    // Emptying the window's list drops its selection too, so both sides agree.
    itemIndex_ = -1;
    if (hwnd_) SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
}

void TComboBox::AddItem(const ShortString& text)
{
    items_.push_back(text);
    if (hwnd_) SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.toWide().c_str()));
}

ShortString TComboBox::Item(int index) const
{
    if (index < 0 || index >= ItemCount()) return ShortString();
    return items_[static_cast<std::size_t>(index)];
}

int TComboBox::ItemIndex() const
{
    // The user's choices change only the window, so itemIndex_ counts only while there is none.
    if (!hwnd_) return itemIndex_;
    return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
}

void TComboBox::setItemIndex(int index)
{
    // As the window does: an index outside the list selects nothing.
    itemIndex_ = index >= 0 && index < ItemCount() ? index : -1;
    if (hwnd_) SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

ShortString TComboBox::Text() const
{
    // Only csDropDown has an edit field, whose text need not match an entry; the other styles show
    // the selected entry, or nothing for -1.
    if (style_ != csDropDown || !hwnd_) return Item(ItemIndex());
    int n = GetWindowTextLengthW(hwnd_);
    // One more than the length leaves room for the terminating null, which the resize then cuts
    // off: 3 characters need a buffer of 4.
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(hwnd_, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return ShortString::fromWide(text, CodePage::System);
}

void TComboBox::handleCommand(WORD code)
{
    // Windows sends these codes for the user's actions, not for CB_SETCURSEL, so setItemIndex does
    // not run OnChange.
    if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && OnChange) OnChange(this);
}

bool TComboBox::handleDrawItem(DRAWITEMSTRUCT* item)
{
    if (style_ != csOwnerDrawFixed) return false;
    bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An item of -1 means there is no entry to draw, as in an empty list; the background and the
    // focus are still drawn.
    if (item->itemID != static_cast<UINT>(-1)) {
        std::wstring text = this->Item(static_cast<int>(item->itemID)).toWide();
        HGDIOBJ old = SelectObject(item->hDC, Font.Handle());
        SetBkMode(item->hDC, TRANSPARENT);
        SetTextColor(item->hDC, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : colorToRGB(Font.Color()));
        RECT r = item->rcItem;
        r.left += 2;
        DrawTextW(item->hDC, text.c_str(), static_cast<int>(text.size()), &r,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(item->hDC, old);
    }
    // Comes last, because DrawFocusRect inverts what is already there and the fill would cover it.
    if (item->itemState & ODS_FOCUS) DrawFocusRect(item->hDC, &item->rcItem);
    return true;
}

bool TComboBox::setLayoutProperty(const std::string& name, const LayoutValue& value,
                                  LayoutContext& context)
{
    if (name == "Style") {
        const std::string& style = value.asIdentifier();
        if (style == "csDropDown") style_ = csDropDown;
        else if (style == "csDropDownList") style_ = csDropDownList;
        else if (style == "csOwnerDrawFixed") style_ = csOwnerDrawFixed;
        else value.fail("unknown combo box style " + style);
    } else if (name == "ItemHeight") {
        itemHeight_ = value.asInteger();
    } else if (name == "OnChange") {
        OnChange = context.notifyHandler(value);
    } else {
        return TControl::setLayoutProperty(name, value, context);
    }
    return true;
}

}  // namespace cl
