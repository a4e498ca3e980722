// One section of an INI file read in one call and its keys then looked up
// in memory, giving what ReadPrivateProfile gives key by key. For a section
// of many keys: the system walks the whole file for every key it is asked,
// which for some thousand keys takes seconds.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace cl {

class ProfileSection {
public:
    // Reads the section as it stands now; later changes to the file are not
    // seen. A file name without a folder part, a missing file or section,
    // gives a section without keys. A file name or section longer than
    // MaxProfileText raises cl::Exception, as ReadPrivateProfile does.
    ProfileSection(const ShortString& file, const ShortString& section);

    // What ReadPrivateProfile(file, section, key, defaultValue) gives: the
    // first line of the key, letter case ignored, its value cut at 254
    // characters, quotes around it removed; a line of the key without '='
    // gives the default. Over-long keys and defaults raise as there.
    ShortString value(const ShortString& key, const ShortString& defaultValue) const;

private:
    ShortString file_;
    ShortString section_;
    bool fileRead_ = false;
    // Each key's first line, under its name in upper case: its value, or
    // none for a line without '='.
    std::unordered_map<std::wstring, std::optional<std::wstring>> keys_;
};

}  // namespace cl
