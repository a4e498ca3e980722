/*
 * Reads single values through the system's profile functions. Each read checks the lengths of its
 * texts first, then lets the system fill a wide buffer, and valueOf turns the filled part into a
 * ShortString. The default goes to the system with the request, so a missing key needs no handling
 * here.
 */
#include "classlib/runtime/Profile.h"

#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/Paths.h"

#include <windows.h>

#include <string>

namespace cl {

namespace {

ShortString valueOf(const std::wstring& buffer, DWORD length)
{
    // The length reported by the system leaves out the closing null; the rest of the buffer is
    // zero filler and must not enter the text.
    return ShortString::fromWide(std::wstring_view(buffer.data(), length), CodePage::System);
}

}  // namespace

void requireProfileTextFits(const ShortString& text, const wchar_t* what)
{
    // 254 passes and 255 raises, leaving room for the null in a 255-character buffer.
    if (text.length() > MaxProfileText)
        throw Exception(std::wstring(what) + L"が長すぎます (" +
                        std::to_wstring(MaxProfileText) + L" 文字まで)");
}

ShortString ReadPrivateProfile(const ShortString& file, const ShortString& section,
                               const ShortString& key, const ShortString& defaultValue)
{
    requireProfileTextFits(file, L"ファイル名");
    requireProfileTextFits(section, L"セクション名");
    requireProfileTextFits(key, L"キー名");
    requireProfileTextFits(defaultValue, L"既定値");

    // Comes after the length checks, so an over-long argument raises even when the file would not
    // be read.
    if (ExtractFilePath(file).empty()) return defaultValue;

    std::wstring buffer(ProfileValueBufferChars, L'\0');
    DWORD length = GetPrivateProfileStringW(section.toWide().c_str(), key.toWide().c_str(),
                                            defaultValue.toWide().c_str(), buffer.data(),
                                            static_cast<DWORD>(ProfileValueBufferChars),
                                            file.toWide().c_str());
    return valueOf(buffer, length);
}

ShortString ReadProfile(const ShortString& section, const ShortString& key,
                        const ShortString& defaultValue, std::size_t bufferChars)
{
    requireProfileTextFits(section, L"セクション名");
    requireProfileTextFits(key, L"キー名");
    requireProfileTextFits(defaultValue, L"既定値");

    // With no room even for a null there is nothing to ask the system, but over-long arguments
    // have already raised.
    if (bufferChars == 0) return ShortString("", CodePage::System);

    std::wstring buffer(bufferChars, L'\0');
    DWORD length = GetProfileStringW(section.toWide().c_str(), key.toWide().c_str(),
                                     defaultValue.toWide().c_str(), buffer.data(),
                                     static_cast<DWORD>(bufferChars));
    return valueOf(buffer, length);
}

}  // namespace cl
