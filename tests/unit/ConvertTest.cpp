/*
 * Pins down the conversions between text and integers. StrToInt takes leading blanks, one sign,
 * then decimal digits or hexadecimal ones after a $, and raises EConvertError for the rest.
 * StrToInt16 keeps the low half of such a number, and IntToStr is checked by reading its output
 * back through StrToInt.
 */
#include "classlib/runtime/Convert.h"

#include "classlib/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>

using cl::CodePage;
using cl::ShortString;

TEST(StrToInt, AcceptsDecimalAndHexadecimalIntegers)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Decimal text must fit the signed range, but hexadecimal fills the 32-bit pattern: $80000000
    // is INT_MIN and $FFFFFFFF is -1. Leading zeros do not count towards the width.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"-7", -7},
        {" +12", 12},
        {"   42", 42},
        {"007", 7},
        {"-0", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {" +$a", 10},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$7FFFFFFF", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"$00000000FF", 255},
        {"-$FFFFFFFF", 1},  // the minus negates the 32-bit pattern
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cl::StrToInt(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(StrToInt, RefusesEverythingElse)
{
    // Blanks may stand only before the sign, and a tab is no blank. 2147483648 is one past
    // INT_MAX, and $100000000 needs a 33rd bit.
    const char* cases[] = {
        "",  " ", "+", "-", "$", "+$", "12 ", "1 2", "- 5", "+-5", "\t5", "5\t",
        "abc", "1x", "$G", "0x1F", "1.5", "1,000", "$-1", "2147483648", "-2147483649",
        "99999999999", "$100000000", "$1FFFFFFFF",
    };
    for (const char* text : cases) {
        EXPECT_THROW(cl::StrToInt(text), cl::EConvertError) << "'" << text << "'";
    }
}

TEST(StrToInt, MessageNamesTheText)
{
    try {
        cl::StrToInt("abc");
        FAIL() << "nothing raised";
    } catch (const cl::EConvertError& e) {
        EXPECT_EQ(e.message(), L"'abc' は有効な整数ではありません");
    }
    try {
        cl::StrToInt("");
        FAIL() << "nothing raised";
    } catch (const cl::EConvertError& e) {
        EXPECT_EQ(e.message(), L"'' は有効な整数ではありません");
    }
    try {
        // These two bytes are one Shift-JIS character, so the message must convert the text by its
        // own code page.
        cl::StrToInt(ShortString("\x82\xa0", CodePage::Japanese));
        FAIL() << "nothing raised";
    } catch (const cl::EConvertError& e) {
        EXPECT_EQ(e.message(), L"'\u3042' は有効な整数ではありません");
    }
}

TEST(StrToInt16, KeepsTheLow16BitsAsASignedValue)
{
    struct Case {
        const char* text;
        std::int16_t value;
    };
    // 65537 is 0x10001, whose low half is 1; 32768 is 0x8000, whose top bit makes it -32768;
    // -65537 is 0xFFFEFFFF, whose low half is -1.
    const Case cases[] = {
        {"65537", 1}, {"65536", 0}, {"32767", 32767}, {"32768", -32768}, {"65535", -1},
        {"-1", -1},   {"$FFFF", -1}, {"$10005", 5},   {"-65537", -1},    {"3", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cl::StrToInt16(c.text), c.value) << "'" << c.text << "'";
    }
    // The 32-bit limit holds before the cut; the low half alone would be 0.
    EXPECT_THROW(cl::StrToInt16("2147483648"), cl::EConvertError);
    EXPECT_THROW(cl::StrToInt16("EN"), cl::EConvertError);
}

TEST(IntToStr, WritesDecimalThatReadsBack)
{
    const std::int32_t values[] = {0, 5, -5, 1000000, INT_MAX, INT_MIN};
    for (std::int32_t v : values) {
        ShortString text = cl::IntToStr(v);
        EXPECT_EQ(text, std::to_string(v).c_str());
        EXPECT_EQ(cl::StrToInt(text), v);
    }
}
