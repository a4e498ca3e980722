// INF values, comma lists, floppy tests and the file copy of the utility.
#pragma once

#include "ShortString.h"

#include <cstdint>

using cl::ShortString;

// One INF value; a missing or empty one turns the wizard's version label navy.
ShortString ReadInfString(const ShortString& FileName, const ShortString& Section,
                          const ShortString& Key, const ShortString& Default);
// Field FieldNo, from 0, of a comma-separated value.
ShortString GetListField(const ShortString& Value, std::int16_t FieldNo);
