#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Coverage.h"

namespace brakvel {

/// One shape of an icon, as a path in the icon's box: y points down there, as in a drawing program.
struct IconShape {
    static IconShape Read(const Json& data);
    /// Negative inside.
    float DistanceTo(const Vec2& point) const;

    std::vector<Vec2> points;
    bool filled = false;
    bool closed = false;
    float reach = 0;   ///< how far it stands out from its path: half a stroke's width, or a corner's radius
    bool cut = false;  ///< takes away from the shapes before it
};

/// The shapes of an icon that follow each other in one colour.
struct IconLayer {
    /// Measured from the top left of the icon's box.
    Coverage Rasterize(float pixelsPerUnit) const;

    std::vector<IconShape> shapes;
    Color color = white;
    uint64_t identity = 0;  ///< the same for layers that look the same
};

}  // namespace brakvel
