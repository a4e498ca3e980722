// A language row: the texts of one language, kept as a resource of the
// program in its own code page (1252 or Shift-JIS), each under the name of
// the slot it fills, in the order the row gives them.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <string>
#include <vector>

namespace cl {

class TextTable {
public:
    struct Entry {
        std::string slot;
        std::string text;  // bytes in the table's code page, null-terminated by std::string
    };

    // The row stored under the resource name; cl::Exception when it is missing
    // or damaged.
    static const TextTable& resource(const std::string& name);

    CodePage codePage() const { return codePage_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The entry for a slot, or null when the row leaves the slot unset.
    const Entry* find(const std::string& slot) const;
    // Its text as a short string in the row's code page.
    ShortString text(const Entry& entry) const { return ShortString(entry.text, codePage_); }

    // Reads the format that tools/converters/texts.py writes.
    static TextTable parse(const std::string& bytes, const std::string& name);

private:
    CodePage codePage_ = CodePage::Western;
    std::vector<Entry> entries_;
};

}  // namespace cl
