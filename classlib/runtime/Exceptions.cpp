#include "classlib/runtime/Exceptions.h"

#include <windows.h>

namespace cl {

namespace {

std::string toUtf8(const std::wstring& text)
{
    if (text.empty()) return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

// Puts the path in place of the pattern's one "%s"; the path itself is not
// scanned, so a path holding "%s" stays as it is.
std::wstring withPath(const wchar_t* pattern, const ShortString& path)
{
    std::wstring text = pattern;
    std::size_t at = text.find(L"%s");
    if (at != std::wstring::npos) text.replace(at, 2, path.toWide());
    return text;
}

}  // namespace

Exception::Exception(std::wstring message) : message_(std::move(message)), utf8_(toUtf8(message_)) {}

const std::wstring& Exception::message() const { return message_; }

const char* Exception::what() const noexcept { return utf8_.c_str(); }

EInOutError::EInOutError() : Exception(L"不正なファイル名です") {}

EFOpenError::EFOpenError(const ShortString& path) : Exception(withPath(L"ファイル %s は開けません", path)) {}

EFCreateError::EFCreateError(const ShortString& path)
    : Exception(withPath(L"ファイル %s を作成できません", path))
{
}

EReadError::EReadError() : Exception(L"ストリーム読み込みエラー") {}

EWriteError::EWriteError() : Exception(L"ストリーム書き込みエラー") {}

}  // namespace cl
