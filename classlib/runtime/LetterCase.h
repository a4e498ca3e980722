// Letter case of texts, as the programs compare switches and INF values.
#pragma once

#include "classlib/runtime/ShortString.h"

namespace cl {

// Changes only the letters a to z. Both bytes of a double-byte character (by
// the text's code page) stay as they are, so a trail byte in the range a..z
// is not changed.
ShortString UpperCase(const ShortString& text);

}  // namespace cl
