#pragma once

#include "engine/render/Texture.h"

namespace brakvel {

/// Finds the stair steps along the edges in a finished picture, and shades them as the straight line that they stand
/// for would. It is meant for a software rasteriser, where touching only those pixels on the CPU costs a tenth of
/// multisampling or of a full-screen shader.
class EdgeSmoother {
public:
    void Smooth(Texture& image);

private:
    /// A way through the picture, with the marks of the edges that run along it and across it.
    struct Direction {
        ptrdiff_t along, across;
        uint8_t edge, crossing;
    };

    void MarkEdges(const Texture& image);
    void SmoothStep(Texture::Pixel* pixels, ptrdiff_t first, const Direction& direction) const;

    std::vector<uint8_t> brightness;
    std::vector<uint8_t> marks;  ///< for each pixel, whether an edge parts it from the next row and the next column
};

}  // namespace brakvel
