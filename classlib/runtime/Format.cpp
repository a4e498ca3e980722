#include "classlib/runtime/Format.h"

#include <windows.h>

#include <vector>

namespace cl {

namespace {

// A run of the pattern's own text, or one argument to insert.
struct Piece {
    std::string literal;
    const ShortString* argument = nullptr;
};

std::vector<Piece> splitPattern(const ShortString& pattern,
                                std::initializer_list<ShortString> args)
{
    const std::string& p = pattern.bytes();
    std::vector<Piece> pieces(1);
    const ShortString* nextArgument = args.begin();
    for (std::size_t i = 0; i < p.size();) {
        // Byte by byte: '%' is never part of a double-byte character in the
        // code pages we use, so the byte after it starts a character.
        char c = p[i];
        if (c == '%' && i + 1 < p.size() && p[i + 1] == 's') {
            if (nextArgument != args.end()) {
                pieces.push_back(Piece{{}, nextArgument++});
                pieces.emplace_back();
            }
            i += 2;
            continue;
        }
        if (c == '%' && i + 1 < p.size() && p[i + 1] == '%') {
            pieces.back().literal += '%';
            i += 2;
            continue;
        }
        pieces.back().literal += p[i];
        ++i;
    }
    return pieces;
}

// The formatted text, piece by piece, in the target code page and as it
// reads; both end at the same character once the bytes are full.
class JoinedText {
public:
    explicit JoinedText(CodePage target) : target_(target) {}

    void addOwn(const std::string& bytes)
    {
        if (full_) return;
        std::string fitting = cutText(bytes, target_, ShortString::MaxLength - bytes_.size());
        full_ = fitting.size() < bytes.size();
        bytes_ += fitting;
        whole_ += toWide(fitting, target_);
    }

    // A text of another code page: each character as the target has it, or
    // its look-alike there, while the whole text keeps the character itself.
    void addForeign(const std::wstring& text)
    {
        mixed_ = true;
        for (std::size_t i = 0; i < text.size() && !full_;) {
            std::size_t units = IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() ? 2 : 1;
            std::wstring_view character(text.data() + i, units);
            std::string bytes = fromWide(character, target_);
            full_ = !ShortString::fits(bytes_.size() + bytes.size());
            if (full_) break;
            bytes_ += bytes;
            whole_ += character;
            i += units;
        }
    }

    ShortString result() const
    {
        return mixed_ ? ShortString::withWholeText(bytes_, target_, whole_) : ShortString(bytes_, target_);
    }

private:
    CodePage target_;
    std::string bytes_;
    std::wstring whole_;
    bool mixed_ = false;
    bool full_ = false;
};

}  // namespace

ShortString Format(const ShortString& pattern, std::initializer_list<ShortString> args)
{
    std::vector<Piece> pieces = splitPattern(pattern, args);

    CodePage target = pattern.codePage();
    if (pattern.isAscii()) {
        for (const Piece& piece : pieces) {
            if (piece.argument && !piece.argument->isAscii()) {
                target = piece.argument->codePage();
                break;
            }
        }
    }

    JoinedText text(target);
    for (const Piece& piece : pieces) {
        if (!piece.argument)
            text.addOwn(piece.literal);
        else if (piece.argument->codePage() == target || piece.argument->isAscii())
            text.addOwn(piece.argument->bytes());
        else
            text.addForeign(piece.argument->toWide());
    }
    return text.result();
}

}  // namespace cl
