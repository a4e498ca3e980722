// The tests run on a Western Windows: code page 1252, whatever the machine's
// own locale; and the Japanese font the programs ask for is there.
#include <gtest/gtest.h>
#include <windows.h>

TEST(Locale, AnsiCodePageIsWestern)
{
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_EQ(GetThreadLocale() & 0x3FF, static_cast<LCID>(LANG_ENGLISH));
}

TEST(JapaneseFont, MsGothicIsThereAndHasKana)
{
    const wchar_t face[] = L"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";  // "ＭＳ ゴシック"
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face);
    ASSERT_NE(font, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t selected[LF_FACESIZE] = L"";
    GetTextFaceW(dc, LF_FACESIZE, selected);
    WORD glyphs[2] = {0, 0};
    const wchar_t kana[] = L"\u30B4\u3042";  // ゴ, あ
    GetGlyphIndicesW(dc, kana, 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);

    EXPECT_STREQ(selected, face);
    EXPECT_NE(glyphs[0], 0xFFFF);
    EXPECT_NE(glyphs[1], 0xFFFF);
}
