// Integer conversion of texts, as INF values and arguments are read.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <cstdint>

namespace cl {

// Leading blanks (only ' '), an optional '+' or '-', then decimal digits or
// '$' and hexadecimal digits (either case), and nothing after. Decimal values
// must fit a signed 32-bit integer; hexadecimal ones may use all 32 bits
// ($FFFFFFFF is -1), and a '-' before them negates that bit pattern.
// Anything else, the empty text included, raises EConvertError.
std::int32_t StrToInt(const ShortString& text);

// The low 16 bits of StrToInt, as a signed value: 65537 gives 1.
std::int16_t StrToInt16(const ShortString& text);

ShortString IntToStr(std::int32_t value);

}  // namespace cl
