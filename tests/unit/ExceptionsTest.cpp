/*
 * Checks the text that the library's exceptions carry, as wide text from message() and as UTF-8
 * from what(). The classes for failed opens and creates put a path into a Japanese sentence,
 * converted from the path's own code page.
 */
#include "classlib/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using cl::CodePage;
using cl::ShortString;

TEST(Exceptions, CarryTheLibrarysMessages)
{
    struct Case {
        std::function<void()> raise;
        std::wstring message;
    };
    // Each lambda throws the exact class while the loop catches cl::Exception, so a row also fails
    // if its class stops deriving from that base.
    const Case cases[] = {
        {[] { throw cl::EInOutError(); }, L"不正なファイル名です"},
        {[] { throw cl::EFOpenError(ShortString("C:\\CD\\A.DRV")); }, L"ファイル C:\\CD\\A.DRV は開けません"},
        {[] { throw cl::EFCreateError(ShortString("A:\\A.DRV")); }, L"ファイル A:\\A.DRV を作成できません"},
        {[] { throw cl::EReadError(); }, L"ストリーム読み込みエラー"},
        {[] { throw cl::EWriteError(); }, L"ストリーム書き込みエラー"},
        {[] { throw cl::EConvertError(L"'x' は有効な整数ではありません"); }, L"'x' は有効な整数ではありません"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const cl::Exception& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(Exceptions, PathIsInsertedInItsOwnCodePageAndNotRescanned)
{
    // 表 ends in the byte 0x5C; a path holding "%s" must not be filled again.
    cl::EFOpenError japanese(ShortString("D:\\\x95\x5C\\%s.TXT", CodePage::Japanese));
    EXPECT_EQ(japanese.message(), L"ファイル D:\\表\\%s.TXT は開けません");

    cl::EFCreateError western(ShortString("A:\\f\xfcnf.txt", CodePage::Western));
    EXPECT_EQ(western.message(), L"ファイル A:\\f\u00fcnf.txt を作成できません");
}

TEST(Exceptions, WhatIsUtf8AndAllAreCaughtAsStdException)
{
    try {
        throw cl::EReadError();
    } catch (const std::exception& e) {
        // From C++20 on a u8 literal is made of char8_t, which EXPECT_STREQ does not take.
        EXPECT_STREQ(e.what(), u8"ストリーム読み込みエラー");
    }
}
