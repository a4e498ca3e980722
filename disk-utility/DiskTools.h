// INF values, comma lists, floppy tests and the file copy of the utility.
#pragma once

#include "ShortString.h"

#include <cstdint>

using cl::ShortString;

// One INF value. A missing or empty value turns the wizard's version label
// navy and gives the default, or "0" when that is empty too. A file name
// without a folder reads as a missing file; a file name, section, key or
// default longer than 254 characters raises cl::Exception.
ShortString ReadInfString(const ShortString& FileName, const ShortString& Section,
                          const ShortString& Key, const ShortString& Default);
// Field FieldNo, from 0, of a comma-separated value, blanks and all; the
// empty text beyond the last field.
ShortString GetListField(const ShortString& Value, std::int16_t FieldNo);
