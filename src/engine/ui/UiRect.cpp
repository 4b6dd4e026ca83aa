/*
 * Works out an object's rectangle from fractions of its parent, an offset and an added size.
 * Within does it for one given parent, while SizeOnCanvas climbs the ancestors and applies Within
 * on the way back, so sizes are worked out anew at each call. MoveTo and ScaleTo animate the
 * offset and the object's local scale, with one task kept for each.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"

namespace brakvel {
namespace {

constexpr std::pair<std::string_view, Anchor> namedAnchors[] = {
    {"topLeft", {{0, 1}, {0, 1}}},    {"top", {{0.5f, 1}, {0.5f, 1}}},          {"topRight", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}}, {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottomLeft", {{0, 0}, {0, 0}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottomRight", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},       {"fillWidth", {{0, 0.5f}, {1, 0.5f}}},    {"fillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"fillTop", {{0, 1}, {1, 1}}},    {"fillBottom", {{0, 0}, {1, 0}}},         {"fillLeft", {{0, 0}, {0, 1}}},
    {"fillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void ReadValue(Anchor& anchor, const Json& data, Loader& loader) {
    if (data.IsString()) {
        const auto* named = std::ranges::find(namedAnchors, data.AsString(), [](auto& entry) { return entry.first; });
        // The next line dereferences the entry, so this relies on Fail not returning.
        if (named == std::end(namedAnchors)) data.Fail("unknown anchor \"" + data.AsString() + "\"");
        anchor = named->second;
    } else if (data.Items().size() == 2) {
        // With both ends on one point the span is empty, and size alone gives the extent.
        ReadValue(anchor.min, data, loader);
        anchor.max = anchor.min;
    } else {
        Vec4 span;
        ReadValue(span, data, loader);
        anchor = {{span.x, span.y}, {span.z, span.w}};
    }
}

// Written as a span, even when it was read as a name or a point.
Json WriteValue(const Anchor& anchor) { return WriteValue(Vec4{anchor.min, anchor.max}); }

BRAKVEL_COMPONENT(UiRect);

void UiRect::Describe(Fields& fields) {
    FIELD(anchor);
    FIELD(pivot);
    FIELD(at);
    FIELD(size);
}

Rect UiRect::Within(const Rect& parent) const {
    const Rect span{parent.At(anchor.min), parent.At(anchor.max)};
    // For "topLeft" this gives {0, 1}, so the object's own top left corner stands at the parent's.
    const Vec2 ownPivot = pivot.value_or((anchor.min + anchor.max) * 0.5f);
    const Grid* grid = GetObject().Get<Grid>();
    // Stretched across a parent 400 wide, a size of -40 leaves 360. A grid on the object keeps it
    // at least as large as the grid's extent.
    const Vec2 ownSize = glm::max(span.Size() + size, grid ? grid->Extent() : Vec2{0});
    // In a parent spanning 0 to 400, anchor and pivot 1, at -10 and size 100 give 400 - 10 - 100 =
    // 290, so the object ends at 390.
    const Vec2 corner = span.At(ownPivot) + at - ownSize * ownPivot;
    return {corner, corner + ownSize};
}

Vec2 UiRect::Size() const { return SizeOnCanvas(GetObject()); }

Task UiRect::MoveTo(const Vec2& target, float seconds, TweenStyle style) {
    moving.Stop();
    // The start is captured at the call, so a move that replaces another goes on from where that
    // one had got to.
    return moving = Tween(
               seconds, [this, from = at, target](float t) { at = glm::mix(from, target, t); }, style);
}

Task UiRect::ScaleTo(float target, float seconds, TweenStyle style) {
    scaling.Stop();
    const auto apply = [this, from = GetObject().LocalScale(), target](float t) {
        GetObject().SetLocalScale(glm::mix(from, Vec3{target}, t));
    };
    return scaling = Tween(seconds, apply, style);
}

Vec2 SizeOnCanvas(const Object& object) {
    if (const Canvas* canvas = object.Get<Canvas>()) return canvas->Size();
    const Object* parent = object.Parent();
    // Under a grid the parent counts as empty, so anchors add nothing and the climb ends there.
    // Without a parent, the reference size stands in.
    const Vec2 parentSize = !parent ? Canvas::referenceSize : parent->Get<Grid>() ? Vec2{0} : SizeOnCanvas(*parent);
    const UiRect* rect = object.Get<UiRect>();
    // Only the size is wanted, so the parent may be placed at zero.
    return rect ? rect->Within({Vec2{0}, parentSize}).Size() : parentSize;
}

}  // namespace brakvel
