/*
 * Lays a slab as a grid of level tiles with four sides sloping down around it, all of it hit as
 * ground. Build reads `top` directly, so it must hold a height by then.
 */
#include "engine/landscape/Slab.h"

#include "engine/landscape/SceneryBuilder.h"

namespace brakvel {

void Slab::Describe(Fields& fields) {
    REQUIRED(area);
    FIELD(top);
    FIELD_IN(depth, 0, 100);
    FIELD_IN(bevel, 0, 100);
    FIELD(tile);
    REQUIRED(color);
    FIELD(tileColor);
    FIELD(sideColor);
}

void Slab::Build(SceneryBuilder& builder) const {
    // Tiles are stretched to fill the area in whole numbers: 10 m with 3 m tiles gives 3 of 3.33
    // m. The minimum of 1 covers tiles larger than the slab.
    const glm::ivec2 tiles = glm::max(glm::ivec2(glm::round(Size() / tile)), 1);
    const auto corner = [&](int x, int z) {
        return AtHeight(Vec2(area[0], area[1]) + Size() * Vec2(x, z) / Vec2(tiles), *top);
    };
    for (int z = 0; z < tiles.y; ++z)
        for (int x = 0; x < tiles.x; ++x)
            builder.Floor(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z),
                          {(x + z) % 2 ? tileColor.value_or(color) : color, tileColor ? Finish::inlay : Finish::ground,
                           Reach::far, Hit::ground});

    // Both rectangles list their corners in the same order, so equal indices pair up. By default
    // the sides fall 0.4 m over 2 m.
    const std::vector<Vec2> edge = Footprint().points, foot = Region::Rectangle(Center(), Size() + 2 * bevel).points;
    for (size_t side = 0; side < edge.size(); ++side) {
        const size_t next = (side + 1) % edge.size();
        builder.Face({AtHeight(edge[side], *top), AtHeight(foot[side], *top - depth),
                      AtHeight(foot[next], *top - depth), AtHeight(edge[next], *top)},
                     {sideColor.value_or(color * 0.88f), Finish::inlay, Reach::far, Hit::ground});
    }
}

}  // namespace brakvel
