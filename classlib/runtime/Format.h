// Filling a message pattern with text arguments.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <initializer_list>

namespace cl {

// Each "%s" takes the next argument; "%%" gives "%"; any other '%' stays as
// it is. Surplus arguments are ignored and a missing one gives the empty
// text; an argument is inserted unchanged, never scanned for '%'.
// The result is in the pattern's code page (an ASCII pattern takes the code
// page of the first non-ASCII argument it inserts) and is cut at 255 bytes.
// An argument of another code page gives its characters in the nearest form
// that code page has, and the result carries its whole text for the window
// (ShortString::withWholeText): "fünf" in a Japanese pattern shows as it is.
ShortString Format(const ShortString& pattern, std::initializer_list<ShortString> args);

}  // namespace cl
