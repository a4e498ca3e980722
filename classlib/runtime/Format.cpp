#include "classlib/runtime/Format.h"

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

    std::string text;
    for (const Piece& piece : pieces) {
        if (!piece.argument) {
            text += piece.literal;
        } else if (piece.argument->codePage() == target || piece.argument->isAscii()) {
            text += piece.argument->bytes();
        } else {
            text += fromWide(piece.argument->toWide(), target);
        }
    }
    return ShortString(text, target);
}

}  // namespace cl
