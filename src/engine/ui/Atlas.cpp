/*
 * Packs small coverage bitmaps into one square picture, in shelves stacked from row 0 upwards. Get
 * calls Pack for a new key, Pack asks ShelfFor for room, and the changed rows add up until
 * TakeChangedRows. Space comes back only through Clear, which also ends every reference that Get
 * has returned.
 */
#include "engine/ui/Atlas.h"

namespace brakvel {

Atlas::Atlas(int side) : side(side) { Clear(); }

void Atlas::Clear() {
    pixels.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    regions.clear();
    shelves.clear();
    changedRows = {0, side};
    full = false;
}

// Leaves {side, 0}, an empty range that the next min and max in Pack replace.
std::pair<int, int> Atlas::TakeChangedRows() { return std::exchange(changedRows, {side, 0}); }

Atlas::Region Atlas::Pack(const Coverage& coverage) {
    // A shape without pixels gets an empty region and does not count as lack of room.
    if (coverage.pixels.empty()) return {};
    const glm::ivec2 size = coverage.size;
    Shelf* shelf = ShelfFor(size + 2);  // a clear rim, which filtering fades into
    full |= !shelf;
    if (!shelf) return {};

    const glm::ivec2 corner{shelf->used + 1, shelf->bottom + 1};
    shelf->used += size.x + 2;
    for (int row = 0; row < size.y; ++row)
        std::copy_n(coverage.pixels.begin() + row * size.x, size.x,
                    pixels.begin() + (corner.y + row) * side + corner.x);
    changedRows = {std::min(changedRows.first, corner.y), std::max(changedRows.second, corner.y + size.y)};

    // Half a texel of the rim is taken in on each side, and half a pixel below, so the scale stays
    // one to one: texels 1 to 11 become 0.5 to 11.5.
    const Rect texels = Rect{corner, corner + size}.Grown(0.5f);
    return {{texels.min / static_cast<float>(side), texels.max / static_cast<float>(side)},
            Rect{coverage.corner, coverage.corner + size}.Grown(0.5f)};
}

Atlas::Shelf* Atlas::ShelfFor(const glm::ivec2& size) {
    // A much lower shape would waste the shelf: one of height 24 takes heights from 14 (42 >= 40),
    // but not 13 (39 < 40).
    for (Shelf& shelf : shelves)
        if (size.y <= shelf.height && size.y * 3 >= shelf.height * 2 - 8 && shelf.used + size.x <= side) return &shelf;
    const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
    const int height = (size.y + 7) / 8 * 8;
    if (bottom + height > side || size.x > side) return nullptr;
    shelves.push_back({bottom, height, 0});
    return &shelves.back();
}

}  // namespace brakvel
