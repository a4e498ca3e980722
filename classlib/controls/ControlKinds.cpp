// The kinds of component a layout may name, each made for its owner.
#include "classlib/framework/Layout.h"

#include "classlib/controls/Bevel.h"
#include "classlib/controls/Button.h"
#include "classlib/controls/ComboBox.h"
#include "classlib/controls/FileLists.h"
#include "classlib/controls/Image.h"
#include "classlib/controls/Label.h"
#include "classlib/controls/Memo.h"
#include "classlib/controls/Panel.h"
#include "classlib/framework/Timer.h"

#include <functional>
#include <map>
#include <string>

namespace cl {

// Makes a component from its kind name, matched exactly and with regard to letter case. An unknown
// name yields null, so the caller must check before using the result.
TComponent* makeComponent(const std::string& kind, TComponent* owner)
{
    using Factory = std::function<TComponent*(TComponent* owner)>;
    // Built once, at the first call, and shared by later ones. The entries hold functions, not
    // components, so nothing is constructed until its kind is asked for. A new kind needs an entry
    // here and its header above.
    static const std::map<std::string, Factory> kinds = {
        {"TPanel", [](TComponent* o) { return new TPanel(o); }},
        {"TLabel", [](TComponent* o) { return new TLabel(o); }},
        {"TImage", [](TComponent* o) { return new TImage(o); }},
        {"TBevel", [](TComponent* o) { return new TBevel(o); }},
        {"TButton", [](TComponent* o) { return new TButton(o); }},
        {"TBitBtn", [](TComponent* o) { return new TBitBtn(o); }},
        {"TComboBox", [](TComponent* o) { return new TComboBox(o); }},
        {"TMemo", [](TComponent* o) { return new TMemo(o); }},
        {"TTimer", [](TComponent* o) { return new TTimer(o); }},
        {"TDirectoryListBox", [](TComponent* o) { return new TDirectoryListBox(o); }},
        {"TFileListBox", [](TComponent* o) { return new TFileListBox(o); }},
    };
    auto it = kinds.find(kind);
    // The end test comes first, since calling through the end iterator would be undefined.
    return it == kinds.end() ? nullptr : it->second(owner);
}

}  // namespace cl
