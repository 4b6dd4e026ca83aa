#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ColorBytes.h"

namespace brakvel {

/// How much of each pixel a shape covers, in rows from the bottom.
struct Coverage {
    /// `covered` gives 0..1 for the centre of each pixel, measured from the shape's origin.
    template <class Covered>
    static Coverage Sample(const glm::ivec2& corner, const glm::ivec2& size, Covered&& covered) {
        Coverage coverage{corner, size, {}};
        coverage.pixels.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                coverage.pixels.push_back(ToByte(covered(Vec2(corner + glm::ivec2{x, y}) + 0.5f)));
        return coverage;
    }

    glm::ivec2 corner{0};  ///< its bottom left, from the shape's origin
    glm::ivec2 size{0};
    std::vector<uint8_t> pixels;
};

}  // namespace brakvel
