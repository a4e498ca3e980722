// A directory list and a file list, as list box windows.
//
// The directory list shows a folder (its path from the drive's root down);
// setting its directory to a folder that does not exist raises EInOutError,
// and every setting runs OnChange.
//
// The file list shows a folder's files that are neither folders, hidden or
// system files nor volume labels, sorted by name ignoring letter case (as a
// sorted list box orders them), with
// the names as the system's listing gives them.
#pragma once

#include "classlib/framework/Control.h"

#include <vector>

namespace cl {

class TListBoxBase : public TControl {
public:
    explicit TListBoxBase(TComponent* owner, const wchar_t* className);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    const ShortString& Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const std::vector<ShortString>& Items() const { return items_; }

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

protected:
    WindowSpec windowSpec() const override;
    void handleCreated() override;
    void setItems(std::vector<ShortString> items);

private:
    const wchar_t* className_;
    std::vector<ShortString> items_;
    int itemHeight_ = 16;
};

class TDirectoryListBox : public TListBoxBase {
public:
    explicit TDirectoryListBox(TComponent* owner);

    // The folder shown, without a trailing backslash but for a drive's root.
    const ShortString& Directory() const { return directory_; }
    void setDirectory(const ShortString& path);

    TNotifyEvent OnChange;

    bool setLayoutProperty(const std::string& name, const LayoutValue& value,
                           LayoutContext& context) override;

private:
    ShortString directory_;
};

class TFileListBox : public TListBoxBase {
public:
    explicit TFileListBox(TComponent* owner);

    const ShortString& Directory() const { return directory_; }
    void setDirectory(const ShortString& path);

    // The file list of a folder by the rules above; EInOutError when the
    // folder does not exist.
    static std::vector<ShortString> listFiles(const ShortString& folder);

private:
    ShortString directory_;
};

}  // namespace cl
