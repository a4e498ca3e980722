// Reads of INI-syntax files and of WIN.INI through the system's profile
// functions. Values come back in CodePage::System.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <cstddef>

namespace cl {

// The buffer a value is read into, and the longest file name, section, key
// or default the reads accept: each goes to the system in such a buffer.
constexpr std::size_t ProfileValueBufferChars = 255;
constexpr std::size_t MaxProfileText = ProfileValueBufferChars - 1;

// Raises cl::Exception naming `what` when the text is longer than
// MaxProfileText.
void requireProfileTextFits(const ShortString& text, const wchar_t* what);

// One key of one section of an INI file, read into a 255-character buffer, so
// a longer value is cut at 254 characters. The default stands in for a
// missing key (or section, or file); a key present with an empty value reads
// as empty.
// A file name without a folder part (no '\' or ':'), the empty one included,
// reads as a missing file: the system would look for it in the Windows
// folder. A file name, section, key or default longer than MaxProfileText
// raises cl::Exception rather than being cut.
ShortString ReadPrivateProfile(const ShortString& file, const ShortString& section,
                               const ShortString& key, const ShortString& defaultValue);

// One key of WIN.INI (GetProfileString) into a buffer of bufferChars
// characters, so at most bufferChars - 1 characters of value. Over-long
// arguments raise as for ReadPrivateProfile.
ShortString ReadProfile(const ShortString& section, const ShortString& key,
                        const ShortString& defaultValue, std::size_t bufferChars);

}  // namespace cl
