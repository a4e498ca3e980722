// A combo box: a drop-down list with an edit field, or a fixed list drawn by
// us without one. Its entries are kept as short strings in their code page.
#pragma once

#include "classlib/framework/Control.h"

#include <vector>

namespace cl {

enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

class TComboBox : public TControl {
public:
    explicit TComboBox(TComponent* owner);

    void ClearItems();
    void AddItem(const ShortString& text);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    // The text of an entry; the empty text for an index outside the list,
    // -1 (no entry) included.
    ShortString Item(int index) const;

    // The selected entry, -1 for none.
    int ItemIndex() const;
    void setItemIndex(int index);
    // The text shown: the edit field's, or the selected entry's.
    ShortString Text() const;

    TComboBoxStyle Style() const { return style_; }

    TNotifyEvent OnChange;

    void setBounds(int left, int top, int width, int height) override;
    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

protected:
    WindowSpec windowSpec() const override;
    void createHandle() override;
    void handleCreated() override;
    void handleCommand(WORD code) override;
    bool handleDrawItem(DRAWITEMSTRUCT* item) override;
    HBRUSH handleControlColor(HDC) override { return nullptr; }

private:
    int listHeight() const { return itemHeight_ * 8 + 2; }
    std::vector<ShortString> items_;
    TComboBoxStyle style_ = csDropDown;
    int itemHeight_ = 16;
    int itemIndex_ = -1;  // the selection while there is no window
};

}  // namespace cl
