#include "classlib/runtime/LetterCase.h"

#include <gtest/gtest.h>

using cl::CodePage;
using cl::ShortString;
using cl::UpperCase;

TEST(UpperCase, ChangesOnlyTheLettersAToZ)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"yes", "YES"},
        {"Yes", "YES"},
        {"YES", "YES"},
        {"/back", "/BACK"},
        {"a.inf 1-2_z{}`@[", "A.INF 1-2_Z{}`@["},
        {"f\xfcnf \xe9t\xe9", "F\xfcNF \xe9T\xe9"},  // accented letters stay as they are
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpperCase(c.text), c.expected) << c.text;
    }
}

TEST(UpperCase, LeavesDoubleByteCharactersWhole)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // 0x83 0x61 is one Shift-JIS character whose trail byte is 'a'.
    const Case cases[] = {
        {"\x83\x61", "\x83\x61"},
        {"a\x83\x61z", "A\x83\x61Z"},
        {"\x83\x61\x83\x7a", "\x83\x61\x83\x7a"},
        {"jp\x83", "JP\x83"},  // a lead byte at the end has no trail to skip
    };
    for (const Case& c : cases) {
        ShortString upper = UpperCase(ShortString(c.text, CodePage::Japanese));
        EXPECT_EQ(upper.bytes(), c.expected);
        EXPECT_EQ(upper.codePage(), CodePage::Japanese);
    }
    // The same bytes in code page 1252 are two characters, and 'a' is a letter.
    EXPECT_EQ(UpperCase(ShortString("\x83\x61", CodePage::Western)).bytes(), "\x83\x41");
}
