// A short string: at most 255 bytes of text in one code page, the way the
// programs hold their captions, messages, INF values and paths. Texts are
// converted to UTF-16 only where they meet Win32 (toWide), so that a
// Japanese text shows correctly whatever the system's code page is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cl {

enum class CodePage : unsigned {
    System = 0,      // the system's ANSI code page: paths, INF values, arguments
    Western = 1252,  // the European texts
    Japanese = 932,  // Shift-JIS
    Utf8 = 65001,    // only for converting layout texts and messages
};

// Whether a byte opens a double-byte character in the code page.
bool isLeadByte(CodePage cp, unsigned char byte);

std::wstring toWide(std::string_view bytes, CodePage cp);
// Characters the code page lacks become '?'.
std::string fromWide(std::wstring_view text, CodePage cp);

class ShortString {
public:
    static constexpr std::size_t MaxLength = 255;

    ShortString() = default;
    ShortString(const char* text, CodePage cp = CodePage::Western);
    ShortString(std::string_view text, CodePage cp = CodePage::Western);
    ShortString(const std::string& text, CodePage cp = CodePage::Western);
    static ShortString fromWide(std::wstring_view text, CodePage cp = CodePage::System);
    // A text made of pieces from two code pages: its bytes in cp, where what
    // cp lacks has its nearest look-alike, and the whole text as it reads,
    // which toWide gives, so that a window shows every character. Joining or
    // cutting such a text works on its bytes and gives a plain short string.
    static ShortString withWholeText(std::string_view bytes, CodePage cp, std::wstring whole);

    // Whether a text of this many bytes fits without being cut.
    static bool fits(std::size_t bytes) { return bytes <= MaxLength; }

    const std::string& bytes() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    std::size_t length() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    CodePage codePage() const { return cp_; }
    bool isAscii() const;
    std::wstring toWide() const { return whole_.empty() ? cl::toWide(bytes_, cp_) : whole_; }

    unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }
    // Up to count bytes from pos (both from 0); nothing beyond the end.
    ShortString substr(std::size_t pos, std::size_t count = MaxLength) const;

    // Joining: an ASCII side takes the other side's code page; texts of two
    // different code pages meet in the left one's. The result is cut at 255
    // bytes, never inside a double-byte character.
    ShortString& operator+=(const ShortString& other);
    friend ShortString operator+(ShortString a, const ShortString& b) { return a += b; }
    // The joined length in bytes, to refuse a text that would be cut.
    std::size_t joinedLength(const ShortString& other) const;

    // Byte-wise equality, as the programs compare their texts.
    bool operator==(const ShortString& other) const { return bytes_ == other.bytes_; }
    bool operator!=(const ShortString& other) const { return !(*this == other); }
    bool operator==(const char* other) const { return bytes_ == other; }
    bool operator!=(const char* other) const { return !(*this == other); }

private:
    void assign(std::string_view text);
    std::string bytes_;
    CodePage cp_ = CodePage::Western;
    std::wstring whole_;  // only for a text of two code pages
};

// Cuts a text to at most maxBytes bytes, never between the two bytes of a
// double-byte character.
std::string cutText(std::string_view text, CodePage cp, std::size_t maxBytes);

}  // namespace cl
