/*
 * Registers enabled canvases with the CanvasSystem and derives their scale and size from the
 * screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasSystem.h"

namespace brakvel {

BRAKVEL_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) { FIELD(sortOrder); }

void Canvas::OnEnable() { Use<CanvasSystem>().Add(*this); }

void Canvas::OnDisable() { Use<CanvasSystem>().Remove(*this); }

float Canvas::ScaleFor(const Vec2& screenSize) {
    // The smaller ratio wins: 2400x1080 gives min(1.25, 1) = 1 and a size of 2400x1080 units. The
    // floor of one pixel keeps Size from dividing by zero.
    const Vec2 scales = glm::max(screenSize, Vec2{1}) / referenceSize;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() const { return GetWorld().screenSize / ScaleFor(GetWorld().screenSize); }

}  // namespace brakvel
