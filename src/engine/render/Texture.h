#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Resources.h"

namespace brakvel {

/// Pixels, made on the CPU. Whoever draws them uploads them on first use, and again after each change.
class Texture {
public:
    using Pixel = std::array<uint8_t, 4>;  ///< display RGBA with straight alpha

    Texture() = default;
    Texture(int width, int height, Pixel fill = {255, 255, 255, 0})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}
    /// Paints it from a recipe; docs/rendering.md lists the patterns.
    static Asset<Texture> Load(const Json& recipe, Resources& resources);

    /// Row 0 lies at v = 0, which is the top of a picture.
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void MarkChanged() { ++version; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    bool repeats = false;
    bool mipmaps = false;  ///< for what is drawn much smaller than it is
    int version = 0;
};

}  // namespace brakvel
