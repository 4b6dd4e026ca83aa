#include "engine/render/EdgeSmoother.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace brakvel {

namespace {

static_assert(std::endian::native == std::endian::little, "pixels and marks are read several bytes at a time");

constexpr uint8_t rowEdge = 1, columnEdge = 2;
constexpr uint8_t faintestEdge = 12;  ///< in levels of brightness
constexpr size_t block = 16;          ///< pixels; loops of a fixed length become vector instructions

void MeasureBlock(const Texture::Pixel* __restrict pixels, uint8_t* __restrict brightness) {
    std::array<uint32_t, block> words;
    std::memcpy(words.data(), pixels, sizeof words);
    for (size_t x = 0; x < block; ++x) {
        const auto redAndGreen = static_cast<uint16_t>(words[x]);  // blue adds little to what the eye sees
        brightness[x] = ((redAndGreen & 0xff) + (redAndGreen >> 8)) >> 1;
    }
}

void MarkBlock(const uint8_t* __restrict row, const uint8_t* __restrict nextRow, uint8_t* __restrict marks) {
    const auto differ = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a > b ? a - b : b - a) > faintestEdge; };
    for (size_t x = 0; x < block; ++x)
        marks[x] = (differ(row[x], nextRow[x]) ? rowEdge : 0) | (differ(row[x], row[x + 1]) ? columnEdge : 0);
}

/// `share` is in 256ths. Two channels at a time.
void Mix(Texture::Pixel& pixel, const Texture::Pixel& other, uint32_t share) {
    constexpr uint32_t even = 0x00ff00ff;
    const auto from = std::bit_cast<uint32_t>(pixel), to = std::bit_cast<uint32_t>(other);
    const auto pair = [&](int shift) {
        return ((from >> shift) & even) * (256 - share) + ((to >> shift) & even) * share;
    };
    pixel = std::bit_cast<Texture::Pixel>(((pair(0) >> 8) & even) | (pair(8) & ~even));
}

/// The line leaves a corner half a pixel deep and meets the step at its middle: what it cuts off goes to the other
/// side.
void ShaveCorner(Texture::Pixel* corner, ptrdiff_t inwards, ptrdiff_t otherSide, int length) {
    if (length == 1) return Mix(*corner, corner[otherSide], 40);
    const int slope = (128 << 8) / length;
    for (int depth = length - 1; depth > 0; depth -= 2, corner += inwards)
        Mix(*corner, corner[otherSide], depth * slope >> 8);
}

}  // namespace

void EdgeSmoother::Smooth(Texture& image) {
    if (image.width < 4 || image.height < 4) return;
    MarkEdges(image);
    const ptrdiff_t width = image.width;
    const std::array directions{Direction{1, width, rowEdge, columnEdge}, Direction{width, 1, columnEdge, rowEdge}};
    const auto eightAt = [&](ptrdiff_t index) {
        uint64_t eight;
        std::memcpy(&eight, &marks[index], sizeof eight);
        return eight;
    };
    for (ptrdiff_t index = width; index < width * (image.height - 1); index += 8) {
        const uint64_t here = eightAt(index);
        if (here == 0) continue;
        for (const Direction& direction : directions) {
            uint64_t beginnings = here & ~eightAt(index - direction.along) & (0x0101010101010101u * direction.edge);
            for (; beginnings != 0; beginnings &= beginnings - 1)
                SmoothStep(image.pixels.data(), index + std::countr_zero(beginnings) / 8, direction);
        }
    }
}

/// The pixels along the border get no marks, so no step leads out of the picture.
void EdgeSmoother::MarkEdges(const Texture& image) {
    const size_t width = image.width, count = image.pixels.size();
    brightness.resize(count + 2 * block);
    marks.resize(count + block);
    for (size_t index = 0; index < count; index += block) {
        const size_t first = std::min(index, count - block);
        MeasureBlock(&image.pixels[first], &brightness[first]);
    }
    for (size_t index = width; index < count - width; index += block)
        MarkBlock(&brightness[index], &brightness[index + width], &marks[index]);
    std::fill_n(marks.begin(), width, 0);
    std::fill_n(marks.begin() + static_cast<ptrdiff_t>(count - width), width + block, 0);
    for (size_t rowStart = width; rowStart < count; rowStart += width) marks[rowStart - 1] = marks[rowStart] = 0;
}

void EdgeSmoother::SmoothStep(Texture::Pixel* pixels, ptrdiff_t first, const Direction& direction) const {
    const ptrdiff_t along = direction.along, across = direction.across;
    ptrdiff_t last = first;
    int length = 1;
    for (; marks[last + along] & direction.edge; last += along) ++length;

    // An end is a corner when the edge turns to one side there, and only one.
    const auto smoothEnd = [&](ptrdiff_t end, ptrdiff_t turn, ptrdiff_t inwards) {
        const bool thisSide = marks[turn] & direction.crossing, farSide = marks[turn + across] & direction.crossing;
        if (thisSide == farSide) return;
        const bool isRiser = length == 1 && marks[farSide ? turn + 2 * across : turn - across] & direction.crossing;
        if (isRiser) return;  // of longer steps that run the other way, and see to it
        ShaveCorner(pixels + end + (farSide ? across : 0), inwards, farSide ? -across : across, length);
    };
    smoothEnd(first, first - along, along);
    smoothEnd(last, last, -along);
}

}  // namespace brakvel
