#include "DiskTools.h"

#include "Main.h"
#include "Profile.h"

ShortString ReadInfString(const ShortString& FileName, const ShortString& Section,
                          const ShortString& Key, const ShortString& Default)
{
    ShortString value = cl::ReadPrivateProfile(FileName, Section, Key, "");
    if (!value.empty()) return value;

    // The navy version label tells the maker that the INF lacks a value.
    if (FKForm && FKForm->lblVer) FKForm->lblVer->Font.setColor(cl::clNavy);
    value = cl::ReadPrivateProfile(FileName, Section, Key, Default);
    if (value.empty()) return ShortString("0", cl::CodePage::System);
    return value;
}

ShortString GetListField(const ShortString& Value, std::int16_t FieldNo)
{
    if (FieldNo < 0) return ShortString("", Value.codePage());
    // A comma is never the second byte of a Shift-JIS character.
    const std::string& text = Value.bytes();
    std::size_t start = 0;
    for (std::int16_t n = 0; n < FieldNo; ++n) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) return ShortString("", Value.codePage());
        start = comma + 1;
    }
    std::size_t end = text.find(',', start);
    return ShortString(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                       Value.codePage());
}
