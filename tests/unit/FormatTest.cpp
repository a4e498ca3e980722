#include "classlib/runtime/Format.h"

#include <gtest/gtest.h>

using cl::CodePage;
using cl::Format;
using cl::ShortString;

TEST(Format, FillsPlaceholdersInOrder)
{
    EXPECT_EQ(Format("Insert disk %s of %s into drive %s.", {"2", "KAVRO P1", "A:"}),
              "Insert disk 2 of KAVRO P1 into drive A:.");
    EXPECT_EQ(Format("%s%s", {"ab", "cd"}), "abcd");
    EXPECT_EQ(Format("no placeholder", {"x"}), "no placeholder");
}

TEST(Format, SurplusArgumentsAreIgnoredAndMissingOnesAreEmpty)
{
    EXPECT_EQ(Format("%s disks", {"Three", "1.44MB", "unused"}), "Three disks");
    EXPECT_EQ(Format("[%s] [%s] [%s]", {"one"}), "[one] [] []");
    EXPECT_EQ(Format("[%s]", {}), "[]");
}

TEST(Format, OnlyPercentSAndDoublePercentAreSpecial)
{
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"100%%", "100%"},
        {"%%s", "%s"},       // "%%" is read first, so no placeholder follows
        {"%%%s", "%X"},
        {"%d %x %", "%d %x %"},
        {"50% off %s", "50% off X"},
        {"%S", "%S"},
        {"%", "%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.pattern, {"X"}), c.expected) << c.pattern;
    }
}

TEST(Format, ArgumentsAreNeverRescanned)
{
    EXPECT_EQ(Format("Printer: %s, drive %s", {"%s 100%%", "A:"}), "Printer: %s 100%%, drive A:");
}

TEST(Format, ResultIsInThePatternsCodePage)
{
    // "あ%s" (Shift-JIS) with a code page 1252 argument: the argument is converted.
    ShortString japanese("\x82\xa0%s", CodePage::Japanese);
    ShortString plain = Format(japanese, {"A:"});
    EXPECT_EQ(plain.codePage(), CodePage::Japanese);
    EXPECT_EQ(plain.bytes(), "\x82\xa0" "A:");

    ShortString accented = Format(japanese, {ShortString("f\xfcnf", CodePage::Western)});
    EXPECT_EQ(accented.codePage(), CodePage::Japanese);
    std::wstring wide = accented.toWide();
    ASSERT_EQ(wide.size(), 5u);
    EXPECT_EQ(wide.substr(0, 2), L"\u3042f");
    EXPECT_EQ(wide.substr(3), L"nf");

    // An ASCII pattern takes a Japanese argument's code page, so nothing is lost.
    ShortString ascii = Format("%s 1.44MB", {ShortString("\x82\x52\x96\x87", CodePage::Japanese)});
    EXPECT_EQ(ascii.codePage(), CodePage::Japanese);
    EXPECT_EQ(ascii.toWide(), L"\uff13\u679a 1.44MB");
}

TEST(Format, ResultIsCutAt255Bytes)
{
    ShortString long200(std::string(200, 'a'));
    ShortString long100(std::string(100, 'b'));
    ShortString result = Format("%s-%s", {long200, long100});
    EXPECT_EQ(result.length(), 255u);
    EXPECT_EQ(result.bytes(), std::string(200, 'a') + "-" + std::string(54, 'b'));

    // Never inside a double-byte character: "x" and 130 × "あ" would end mid-character.
    std::string kana;
    for (int i = 0; i < 130; ++i) kana += "\x82\xa0";
    ShortString japanese = Format(ShortString("x%s%s", CodePage::Japanese),
                                  {ShortString(kana.substr(0, 200), CodePage::Japanese),
                                   ShortString(kana.substr(0, 100), CodePage::Japanese)});
    EXPECT_EQ(japanese.length(), 255u);
    EXPECT_EQ(japanese.toWide().size(), 128u);  // "x" and 127 whole characters

    ShortString odd = Format(ShortString("xy%s", CodePage::Japanese),
                             {ShortString(kana.substr(0, 254), CodePage::Japanese)});
    EXPECT_EQ(odd.length(), 254u);  // byte 255 would split a character
}

TEST(Format, AnArgumentOfAnotherCodePageKeepsEveryCharacterForTheWindow)
{
    // Its bytes take the pattern's code page, with the nearest look-alike for
    // what that lacks; the text the window gets keeps the character itself.
    struct Case {
        const char* name;
        ShortString pattern;
        ShortString argument;
        const char* bytes;
        const wchar_t* whole;
    };
    const Case cases[] = {
        {"u umlaut in Shift-JIS", ShortString("%s\x96\x87", CodePage::Japanese), ShortString("f\xfcnf"),
         "funf\x96\x87", L"f\u00fcnf\u679a"},
        {"e circumflex in Shift-JIS", ShortString("%s\x96\x87", CodePage::Japanese), ShortString("Tr\xeas"),
         "Tres\x96\x87", L"Tr\u00eas\u679a"},
        {"full-width two in 1252", ShortString("%s formatted 3 \xbd\""),
         ShortString("\x82\x51", CodePage::Japanese), "2 formatted 3 \xbd\"", L"\uff12 formatted 3 \u00bd\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortString result = Format(c.pattern, {c.argument});
        EXPECT_EQ(result.codePage(), c.pattern.codePage());
        EXPECT_EQ(result.bytes(), c.bytes);
        EXPECT_EQ(result.toWide(), c.whole);
        // Joined on, it is a short string of its bytes again.
        EXPECT_EQ((result + ShortString(".")).toWide(), cl::toWide(std::string(c.bytes) + ".", result.codePage()));
    }
}

TEST(Format, TheWholeTextEndsWhereTheBytesAreCut)
{
    // 252 bytes of pattern, then "fünf" of which "fün" fits, and nothing of
    // the pattern after it.
    ShortString pattern(std::string(250, 'k') + "\x96\x87%sx%s", CodePage::Japanese);
    ShortString result = Format(pattern, {ShortString("f\xfcnf"), ShortString("y")});
    EXPECT_EQ(result.bytes(), std::string(250, 'k') + "\x96\x87" "fun");
    EXPECT_EQ(result.toWide(), std::wstring(250, L'k') + L"\u679a" L"f\u00fcn");

    ShortString twoBytesLeft(std::string(252, 'k') + "\xbd%s", CodePage::Western);
    ShortString cut = Format(twoBytesLeft, {ShortString("\x82\x51\x82\x52\x82\x53", CodePage::Japanese)});
    EXPECT_EQ(cut.bytes(), std::string(252, 'k') + "\xbd" "23");
    EXPECT_EQ(cut.toWide(), std::wstring(252, L'k') + L"\u00bd\uff12\uff13");
}
