// An RGB picture in memory, as screenshots give it: rows top to bottom,
// each pixel 0x00RRGGBB.
#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace testing_support
