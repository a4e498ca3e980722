/*
 * Converts between short strings and integers. StrToInt gathers an unsigned magnitude, checks it
 * against a limit that depends on sign and base, and applies the sign last; StrToInt16 cuts its
 * result down.
 */
#include "classlib/runtime/Convert.h"

#include "classlib/runtime/Exceptions.h"

namespace cl {

namespace {

[[noreturn]] void notAnInteger(const ShortString& text)
{
    throw EConvertError(L"'" + text.toWide() + L"' は有効な整数ではありません");
}

int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::int32_t StrToInt(const ShortString& text)
{
    const std::string& s = text.bytes();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;

    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const bool hex = i < s.size() && s[i] == '$';
    if (hex) ++i;

    // A negative decimal may reach one further than a positive one, so that -2147483648 is
    // accepted.
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    const std::size_t firstDigit = i;
    std::uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        int digit = digitValue(s[i], hex);
        if (digit < 0) notAnInteger(text);
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<unsigned>(digit);
        // Checking after each digit keeps the magnitude within 32 bits, so the next multiplication
        // cannot overflow 64.
        if (magnitude > limit) notAnInteger(text);
    }
    // Catches texts without digits, such as "", "-" and "$".
    if (i == firstDigit) notAnInteger(text);

    // Two's complement arithmetic on the 32-bit pattern.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::int16_t StrToInt16(const ShortString& text)
{
    // Values above 32767 wrap round: 40000 gives -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(StrToInt(text) & 0xFFFF));
}

ShortString IntToStr(std::int32_t value)
{
    return ShortString(std::to_string(value));
}

}  // namespace cl
