#include "DiskTools.h"

// Routines still to be written.
ShortString ReadInfString(const ShortString&, const ShortString&, const ShortString&,
                          const ShortString& Default)
{
    return Default;
}

ShortString GetListField(const ShortString& Value, std::int16_t) { return Value; }
