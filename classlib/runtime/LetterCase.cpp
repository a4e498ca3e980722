/*
 * Upper-cases a copy of the text byte by byte, keeping its length and code page.
 */
#include "classlib/runtime/LetterCase.h"

namespace cl {

ShortString UpperCase(const ShortString& text)
{
    std::string bytes = text.bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Must come before the letter test; a lead byte at the very end simply ends the loop.
        if (isLeadByte(text.codePage(), c))
            ++i;  // skip the trail byte
        else if (c >= 'a' && c <= 'z')
            bytes[i] = static_cast<char>(c - 'a' + 'A');
    }
    return ShortString(bytes, text.codePage());
}

}  // namespace cl
