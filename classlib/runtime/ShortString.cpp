/*
 * Converts text between code pages and UTF-16 and keeps a ShortString within 255 bytes. Text given
 * to a constructor, and the result of a join or substr, passes through assign, which cuts it by
 * whole characters with cutText and drops the separate wide text. Since the cut depends on the
 * code page, cp_ has to be right before assign runs.
 */
#include "classlib/runtime/ShortString.h"

#include <windows.h>

#include <utility>

namespace cl {

namespace {

// The enum values are the Win32 code page numbers themselves, so a cast is enough.
UINT winCodePage(CodePage cp) { return static_cast<UINT>(cp); }

bool allAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

bool isLeadByte(CodePage cp, unsigned char byte)
{
    if (byte < 0x80) return false;
    return IsDBCSLeadByteEx(winCodePage(cp), byte) != FALSE;
}

std::wstring toWide(std::string_view bytes, CodePage cp)
{
    // Win32 treats a length of zero as an error, so empty text is answered here.
    if (bytes.empty()) return {};
    // The first call has no buffer and just measures. With an explicit length no terminator is
    // counted, so the string gets exactly n characters.
    int n = MultiByteToWideChar(winCodePage(cp), 0, bytes.data(), static_cast<int>(bytes.size()),
                                nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(winCodePage(cp), 0, bytes.data(), static_cast<int>(bytes.size()),
                        out.data(), n);
    return out;
}

std::string fromWide(std::wstring_view text, CodePage cp)
{
    if (text.empty()) return {};
    int n = WideCharToMultiByte(winCodePage(cp), 0, text.data(), static_cast<int>(text.size()),
                                nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(winCodePage(cp), 0, text.data(), static_cast<int>(text.size()),
                        out.data(), n, nullptr, nullptr);
    return out;
}

std::string cutText(std::string_view text, CodePage cp, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return std::string(text);
    // Walk the characters so that a trail byte is never taken for a lead byte.
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A lead byte at the very end has no partner and counts as one byte.
        std::size_t width =
            isLeadByte(cp, static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
        // With maxBytes 255 and a double-byte character starting at 254, 254 + 2 exceeds 255, so
        // the result has 254 bytes.
        if (pos + width > maxBytes) break;
        pos += width;
    }
    return std::string(text.substr(0, pos));
}

ShortString::ShortString(const char* text, CodePage cp) : cp_(cp) { assign(text ? text : ""); }
ShortString::ShortString(std::string_view text, CodePage cp) : cp_(cp) { assign(text); }
ShortString::ShortString(const std::string& text, CodePage cp) : cp_(cp) { assign(text); }

ShortString ShortString::fromWide(std::wstring_view text, CodePage cp)
{
    return ShortString(cl::fromWide(text, cp), cp);
}

ShortString ShortString::withWholeText(std::string_view bytes, CodePage cp, std::wstring whole)
{
    ShortString s(bytes, cp);
    // Set after construction, because the constructor's assign clears whole_.
    s.whole_ = std::move(whole);
    return s;
}

void ShortString::assign(std::string_view text)
{
    bytes_ = cutText(text, cp_, MaxLength);
    // toWide prefers whole_, so a leftover would show the old text for the new bytes.
    whole_.clear();
}

bool ShortString::isAscii() const { return allAscii(bytes_); }

ShortString ShortString::substr(std::size_t pos, std::size_t count) const
{
    if (pos >= bytes_.size()) return ShortString("", cp_);
    return ShortString(std::string_view(bytes_).substr(pos, count), cp_);
}

std::size_t ShortString::joinedLength(const ShortString& other) const
{
    // ASCII bytes are the same in these code pages, so the lengths simply add. Otherwise the right
    // side is converted first, which can change its size: a two-byte kanji becomes a single '?' in
    // 1252.
    if (other.cp_ == cp_ || other.isAscii() || isAscii()) return bytes_.size() + other.bytes_.size();
    return bytes_.size() + cl::fromWide(other.toWide(), cp_).size();
}

ShortString& ShortString::operator+=(const ShortString& other)
{
    std::string joined;
    if (other.cp_ == cp_ || other.isAscii()) {
        joined = bytes_ + other.bytes_;
    } else if (isAscii()) {
        // Switched before assign, so that the cut recognises the lead bytes of the other side's
        // code page.
        cp_ = other.cp_;
        joined = bytes_ + other.bytes_;
    } else {
        joined = bytes_ + cl::fromWide(other.toWide(), cp_);
    }
    assign(joined);
    return *this;
}

}  // namespace cl
