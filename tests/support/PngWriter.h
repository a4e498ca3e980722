// PNG files of Images: 8-bit RGB, one IDAT chunk whose zlib stream is a
// single deflate block with the fixed Huffman codes and plain LZ77 matching,
// which squeezes screens of flat colour well enough.
#pragma once

#include "tests/support/ScreenImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

std::vector<std::uint8_t> encodePng(const Image& image);
bool writePng(const Image& image, const std::wstring& path);

// The pieces, for whoever checks them.
std::uint32_t crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0);
std::uint32_t adler32(const std::uint8_t* data, size_t size);
std::vector<std::uint8_t> deflateFixed(const std::vector<std::uint8_t>& data);  // raw deflate, no zlib header

}  // namespace testing_support
