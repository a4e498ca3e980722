// The Windows language setting and the language codes and indexes the
// programs derive from it.
#pragma once

#include "classlib/runtime/ShortString.h"

#include <cstdint>

namespace cl {

// WIN.INI [intl] sLanguage, at most 9 characters, "ENU" when missing.
ShortString ReadLanguageSetting();

// Upper-cased (a..z), a whole "EUQ" or "CAT" counts as "ESP", the first two
// characters kept; anything but EN, FR, DE, IT, ES or PT becomes "EN".
ShortString LanguageCodeFromSetting(const ShortString& setting);

// FR 1, DE 2, IT 3, PT 4, ES 5, anything else 6 (English).
std::int16_t LanguageIndexFromCode(const ShortString& code);

}  // namespace cl
