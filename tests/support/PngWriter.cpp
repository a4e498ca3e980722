/*
 * Turns an Image into PNG bytes and writes them to disk. writePng calls encodePng, which lays the
 * pixels out as rows, has deflateFixed compress them, adds a zlib header and the Adler-32 of the
 * uncompressed rows, and packs the result into chunks that each carry a CRC-32. BitWriter gathers
 * the compressed bits into bytes and needs a flush at the end, or the last partial byte is lost.
 */
#include "tests/support/PngWriter.h"

#include <windows.h>

#include <array>

namespace testing_support {

namespace {

// Deflate writes bits from the least significant end of each byte.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void bits(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) bit((value >> i) & 1u);
    }
    // Huffman codes go most significant bit first.
    void code(std::uint32_t value, int length)
    {
        for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1u);
    }
    // Pads a partial byte with zero bits. With no bits pending it adds nothing, so a stream that
    // ends on a byte boundary gets no extra byte.
    void flush()
    {
        if (used_) out_.push_back(current_);
        current_ = 0;
        used_ = 0;
    }

private:
    void bit(std::uint32_t b)
    {
        current_ = static_cast<std::uint8_t>(current_ | (b << used_));
        if (++used_ == 8) flush();
    }

    std::vector<std::uint8_t>& out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void writeSymbol(BitWriter& w, int symbol)
{
    // For example, 'A' (65) goes out as 0x71 in 8 bits, and the end mark 256 as seven zero bits.
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + (symbol - 144), 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + (symbol - 280), 8);
}

// Entry n belongs to symbol 257 + n: the shortest length it covers and, in kLengthExtra, how many
// bits follow to give the rest.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                            33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Takes the last table entry whose base is not above the value and sends the remainder as extra
// bits. Length 20 at distance 100: l stops at 12 (base 19), so symbol 269 and 2 bits holding 1; d
// stops at 13 (base 97), so code 13 and 5 bits holding 3. Needs a length of 3 to 258 and a
// distance of 1 to 32768; below that the loops would run past the front of the tables.
void writeMatch(BitWriter& w, int length, int distance)
{
    int l = 28;
    while (kLengthBase[l] > length) --l;
    writeSymbol(w, 257 + l);
    w.bits(length - kLengthBase[l], kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    w.code(d, 5);
    w.bits(distance - kDistanceBase[d], kDistanceExtra[d]);
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void appendChunk(std::vector<std::uint8_t>& png, const char type[4], const std::vector<std::uint8_t>& data)
{
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The length field counts the data alone, while the CRC covers type and data, so it begins
    // after the length.
    appendBigEndian(png, crc32(png.data() + start, png.size() - start));
}

}  // namespace

// Inverting on entry and on exit cancels out between calls, so passing one call's result as crc
// continues the sum over the next piece of data.
std::uint32_t crc32(const std::uint8_t* data, size_t size, std::uint32_t crc)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Both sums are reduced at each step, so neither can overflow. The single byte 97 gives a = b = 98
// and the result 0x00620062; no data gives 1.
std::uint32_t adler32(const std::uint8_t* data, size_t size)
{
    std::uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Greedy matching: at each position the longest earlier match wins, and the nearest one among
// equals. head holds the newest position for each hash of three bytes, and previous links each
// position to the one before it with the same hash; -1 ends a chain. At most kMaxChain candidates
// are tried, which bounds the time spent on repetitive data.
std::vector<std::uint8_t> deflateFixed(const std::vector<std::uint8_t>& data)
{
    constexpr int kWindow = 32768, kMinMatch = 3, kMaxMatch = 258, kMaxChain = 64;
    constexpr int kHashBits = 15;
    std::vector<int> head(1 << kHashBits, -1);
    std::vector<int> previous(data.size(), -1);
    auto hashAt = [&](size_t i) {
        std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        return static_cast<int>((v * 2654435761u) >> (32 - kHashBits));
    };
    auto remember = [&](size_t i) {
        if (i + kMinMatch > data.size()) return;
        int h = hashAt(i);
        previous[i] = head[h];
        head[h] = static_cast<int>(i);
    };

    std::vector<std::uint8_t> out;
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed Huffman codes
    size_t i = 0;
    while (i < data.size()) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= data.size()) {
            const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, data.size() - i));
            int chain = kMaxChain;
            for (int candidate = head[hashAt(i)]; candidate >= 0 && chain-- > 0; candidate = previous[candidate]) {
                int distance = static_cast<int>(i) - candidate;
                // Chains run from newer to older positions, so the remaining candidates are
                // farther away still.
                if (distance > kWindow) break;
                // Different triples can share a hash, so the comparison starts at the first byte.
                // A match may run past i into bytes it produces itself: ten equal bytes become one
                // literal and a match of length 9 at distance 1.
                int length = 0;
                while (length < limit && data[candidate + length] == data[i + length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) break;
                }
            }
        }
        if (bestLength >= kMinMatch) {
            writeMatch(w, bestLength, bestDistance);
            // Positions inside the match are entered too, so later data can match from its middle.
            for (int k = 0; k < bestLength; ++k) remember(i + k);
            i += bestLength;
        } else {
            writeSymbol(w, data[i]);
            remember(i);
            ++i;
        }
    }
    writeSymbol(w, 256);  // end of block
    w.flush();
    return out;
}

std::vector<std::uint8_t> encodePng(const Image& image)
{
    // Each row: filter type 0 (none), then R, G, B.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<size_t>(image.height) * (1 + 3 * static_cast<size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = image.at(x, y);
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};  // deflate, 32 KiB window, no dictionary
    std::vector<std::uint8_t> deflated = deflateFixed(raw);
    zlib.insert(zlib.end(), deflated.begin(), deflated.end());
    appendBigEndian(zlib, adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filters, no interlace

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", {});
    return png;
}

bool writePng(const Image& image, const std::wstring& path)
{
    if (image.empty()) return false;
    std::vector<std::uint8_t> png = encodePng(image);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, png.data(), static_cast<DWORD>(png.size()), &written, nullptr);
    CloseHandle(file);
    // A short write counts as a failure, though the incomplete file stays on disk.
    return ok && written == png.size();
}

}  // namespace testing_support
