/*
 * Reduces the Windows language setting to a two-letter code, and a code to a number: "DEU" becomes
 * "DE", then 2. Unknown input ends as English at both steps.
 */
#include "classlib/runtime/Language.h"

#include "classlib/runtime/LetterCase.h"
#include "classlib/runtime/Profile.h"

namespace cl {

ShortString ReadLanguageSetting() { return ReadProfile("intl", "sLanguage", "ENU", 10); }

ShortString LanguageCodeFromSetting(const ShortString& setting)
{
    ShortString upper = UpperCase(setting);
    // Basque and Catalan Windows get the Spanish texts.
    if (upper == "EUQ" || upper == "CAT") upper = ShortString("ESP");
    // Cut only after the Spanish mapping, since "EU" or "CA" alone would fall through to "EN".
    ShortString code = upper.substr(0, 2);
    for (const char* known : {"EN", "FR", "DE", "IT", "ES", "PT"})
        if (code == known) return ShortString(known);
    return ShortString("EN");
}

std::int16_t LanguageIndexFromCode(const ShortString& code)
{
    struct Entry {
        const char* code;
        std::int16_t index;
    };
    static const Entry entries[] = {{"FR", 1}, {"DE", 2}, {"IT", 3}, {"PT", 4}, {"ES", 5}};
    for (const Entry& entry : entries)
        if (code == entry.code) return entry.index;
    // "EN" has no entry in the table and gets its 6 here.
    return 6;
}

}  // namespace cl
