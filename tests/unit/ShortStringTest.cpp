/*
 * Checks the string type that holds at most 255 bytes together with their code page: where it
 * cuts, how it converts to UTF-16 and what joining two of them gives. The code page matters in all
 * three, since it tells which bytes belong together as one character.
 */
#include "classlib/runtime/ShortString.h"

#include <gtest/gtest.h>

using cl::CodePage;
using cl::ShortString;

TEST(ShortString, CutsAt255Bytes)
{
    ShortString s(std::string(300, 'x'));
    EXPECT_EQ(s.length(), 255u);
}

TEST(ShortString, NeverCutsInsideAShiftJisCharacter)
{
    // 127 two-byte characters and a trailing one: byte 255 would split it.
    std::string text = "a";
    for (int i = 0; i < 128; ++i) text += "\x82\xa0";  // HIRAGANA A
    ShortString s(text, CodePage::Japanese);
    EXPECT_EQ(s.length(), 255u);
    EXPECT_EQ(s.toWide().size(), 128u);  // "a" and 127 whole characters

    std::string even;
    // Here 256 bytes have to be cut, and byte 255 is the first half of the last character, so the
    // whole character goes and 254 remain.
    for (int i = 0; i < 128; ++i) even += "\x82\xa0";
    EXPECT_EQ(ShortString(even, CodePage::Japanese).length(), 254u);
}

TEST(ShortString, ConvertsEachCodePageToUtf16)
{
    EXPECT_EQ(ShortString("f\xfcnf", CodePage::Western).toWide(), L"f\u00fcnf");
    // 13 bytes become 7 characters: six pairs and one blank.
    EXPECT_EQ(ShortString("\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e", CodePage::Japanese)
                  .toWide(),
              L"\uff2d\uff33 \u30b4\u30b7\u30c3\u30af");
}

TEST(ShortString, JoiningMeetsInOneCodePage)
{
    ShortString jp("\x82\xa0", CodePage::Japanese);
    ShortString ascii("A:");
    ShortString western("f\xfcnf", CodePage::Western);

    ShortString a = ascii + jp;  // ASCII takes the other side's code page
    EXPECT_EQ(a.codePage(), CodePage::Japanese);
    EXPECT_EQ(a.toWide(), L"A:\u3042");

    ShortString b = jp + western;  // converted into the left side's page
    EXPECT_EQ(b.codePage(), CodePage::Japanese);
    // Only the first two characters are compared, because Shift-JIS has no u umlaut to convert the
    // third one into.
    EXPECT_EQ(b.toWide().substr(0, 2), L"\u3042f");

    EXPECT_EQ((ShortString(std::string(200, 'a')) + ShortString(std::string(100, 'b'))).length(), 255u);
    // joinedLength gives the length before the cut, 200 + 100 = 300, which the joined string
    // itself can no longer show.
    EXPECT_EQ(ShortString(std::string(200, 'a')).joinedLength(ShortString(std::string(100, 'b'))), 300u);
}
