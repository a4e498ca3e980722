/*
 * Checks the way from the Windows language setting to a language number. ReadLanguageSetting
 * fetches the text, LanguageCodeFromSetting reduces it to a two-letter code, and
 * LanguageIndexFromCode turns that into 1 to 6. What is not recognised ends as EN and 6. The
 * tables try the last two steps on literals; the final test works on the setting itself.
 */
#include "classlib/runtime/Language.h"

#include "tests/support/LanguageSetting.h"

#include <gtest/gtest.h>

using cl::CodePage;
using cl::LanguageCodeFromSetting;
using cl::LanguageIndexFromCode;
using cl::ShortString;

TEST(Language, CodeAndIndexFromTheWindowsSetting)
{
    struct Case {
        const char* setting;
        const char* code;
        std::int16_t index;
    };
    // The first two letters decide, in either case, so DEUTSCH gives DE. EUQ and CAT lead to ES
    // only as whole words: EUQX and CATA fall back to EN. A leading blank is not skipped.
    const Case cases[] = {
        {"ENU", "EN", 6}, {"ENG", "EN", 6},  {"fra", "FR", 1}, {"FRC", "FR", 1},
        {"DEU", "DE", 2}, {"dea", "DE", 2},  {"ITA", "IT", 3}, {"PTB", "PT", 4},
        {"ptg", "PT", 4}, {"ESN", "ES", 5},  {"esp", "ES", 5}, {"EUQ", "ES", 5},
        {"euq", "ES", 5}, {"CAT", "ES", 5},  {"Cat", "ES", 5}, {"EUQX", "EN", 6},
        {"CATA", "EN", 6}, {"JPN", "EN", 6}, {"", "EN", 6},    {"F", "EN", 6},
        {"NLD", "EN", 6}, {"es", "ES", 5},   {"FR", "FR", 1},  {" FR", "EN", 6},
        {"DEUTSCH", "DE", 2},
    };
    for (const Case& c : cases) {
        ShortString code = LanguageCodeFromSetting(c.setting);
        EXPECT_EQ(code, c.code) << "'" << c.setting << "'";
        EXPECT_EQ(LanguageIndexFromCode(code), c.index) << "'" << c.setting << "'";
    }
    // A Japanese setting (in its own code page) is no known language either.
    EXPECT_EQ(LanguageCodeFromSetting(ShortString("\x93\xfa\x96\x7b", CodePage::Japanese)), "EN");
}

// Unlike a setting, a code must match exactly: "fr" and "FRA" both give 6, the same number as EN.
TEST(Language, IndexOfACode)
{
    struct Case {
        const char* code;
        std::int16_t index;
    };
    // The utility's command line may name any code; only five pick a language.
    const Case cases[] = {
        {"FR", 1}, {"DE", 2}, {"IT", 3}, {"PT", 4}, {"ES", 5}, {"EN", 6},
        {"JP", 6}, {"fr", 6}, {"F", 6},  {"", 6},   {"BA", 6}, {"FRA", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageIndexFromCode(c.code), c.index) << "'" << c.code << "'";
    }
}

TEST(Language, ReadsTheSettingFromWinIni)
{
    testing_support::ScopedLanguageSetting language;

    language.set(L"fra");
    EXPECT_EQ(cl::ReadLanguageSetting(), "fra");
    EXPECT_EQ(LanguageCodeFromSetting(cl::ReadLanguageSetting()), "FR");

    language.set(L"Catalan123");  // more than 9 characters: the rest is not read
    EXPECT_EQ(cl::ReadLanguageSetting(), "Catalan12");

    language.set(L"");
    EXPECT_EQ(cl::ReadLanguageSetting(), "");
    EXPECT_EQ(LanguageCodeFromSetting(cl::ReadLanguageSetting()), "EN");

    // A missing entry reads as ENU, while the empty one above stays empty; both lead to EN.
    language.remove();
    EXPECT_EQ(cl::ReadLanguageSetting(), "ENU");
}
