/*
 * Works out where a grid's children go, without moving them. Cells stacks rows of active children
 * downwards from y = 0, then centres the block on the origin; Extent measures the result.
 */
#include "engine/ui/Grid.h"

#include <span>

#include "engine/ui/UiRect.h"

namespace brakvel {
namespace {

std::vector<Vec2> ChildSizes(const Object& object) {
    std::vector<Vec2> sizes;
    for (const Object* child : object.Children())
        if (child->IsSelfActive()) sizes.push_back(SizeOnCanvas(*child));
    return sizes;
}

/// Appends one row, centred on x = 0 and hanging from `top`, and returns its height.
float PlaceRow(std::span<const Vec2> sizes, float top, float gap, std::vector<Rect>& cells) {
    // Starting at -gap cancels the gap before the first child: widths 10 and 20 with gap 5 make
    // 35.
    Vec2 row{-gap, 0};
    for (const Vec2& size : sizes) row = {row.x + gap + size.x, std::max(row.y, size.y)};
    float left = -row.x / 2;
    for (const Vec2& size : sizes) {
        cells.push_back(Rect::Around({left + size.x / 2, top - row.y / 2}, size));
        left += size.x + gap;
    }
    return row.y;
}

}  // namespace

BRAKVEL_COMPONENT(Grid);

void Grid::Describe(Fields& fields) {
    FIELD_IN(columns, 0, 100);
    FIELD(spacing);
    FIELD(padding);
}

std::vector<Rect> Grid::Cells() const {
    const std::vector<Vec2> sizes = ChildSizes(GetObject());
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : sizes.size();
    std::vector<Rect> cells;
    float top = 0;
    for (size_t first = 0; first < sizes.size(); first += perRow) {
        const auto row = std::span(sizes).subspan(first, std::min(perRow, sizes.size() - first));
        top -= PlaceRow(row, top, spacing.x, cells) + spacing.y;
    }
    // Takes back the gap below the last row: two rows of 10 with spacing 4 end at -24, so all move
    // up 12.
    for (Rect& cell : cells) cell = cell.Moved({0, -(top + spacing.y) / 2});
    return cells;
}

Vec2 Grid::Extent() const {
    Vec2 half{0};
    // The block is centred, so its farthest top right corner is half its size.
    for (const Rect& cell : Cells()) half = glm::max(half, cell.max);
    return (half + padding) * 2.f;
}

}  // namespace brakvel
