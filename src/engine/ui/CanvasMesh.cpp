/*
 * Turns laid-out elements into coloured triangles, grouped in batches by texture. Build visits the
 * elements from back to front and lets each live component draw through the Add methods. Each
 * shape becomes a polygon in local space, is cut there, moves to the screen, is cut to the
 * element's clip and leaves as triangles. The Add methods read the current element, so they work
 * only inside a component's Draw.
 */
#include "engine/ui/CanvasMesh.h"

#include "engine/core/ColorBytes.h"
#include "engine/scene/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponent.h"

namespace brakvel {
namespace {

constexpr int largestAtlas = 4096;
constexpr float ownBatchArea = 200 * 200;  ///< pixels from which leaving out the texture is worth a draw call

}  // namespace

// A full atlas makes the whole frame start again, since earlier vertices hold uvs of the old
// packing. Growing from 1024 to 4096 can make Draw run four times in one call, so it must bear
// repeating. If 4096 is still too small, shapes without room keep empty regions.
void CanvasMesh::Build(const std::vector<Element>& elements, const Vec2& screenSize) {
    pixelsPerUnit = Canvas::ScaleFor(screenSize);
    AddAll(elements);
    if (!atlas.IsFull()) return;

    // First drop what earlier screens left behind, and grow only if this frame alone does not fit.
    atlas.Clear();
    AddAll(elements);
    while (atlas.IsFull() && atlas.Side() < largestAtlas) {
        atlas = Atlas(atlas.Side() * 2);
        AddAll(elements);
    }
}

void CanvasMesh::AddAll(const std::vector<Element>& elements) {
    vertices.clear();
    batches.clear();
    for (const Element& next : elements) {
        if (next.tint.a <= 0 || next.clip.IsEmpty()) continue;
        element = &next;
        next.ForEachLive<UiComponent>([&](UiComponent& component) {
            cuts.clear();
            Guarded(&component, [&] { component.Draw(*this, next); });
        });
    }
}

void CanvasMesh::AddQuad(const Rect& rect, const Rect& uv, const Color& top, const Color& bottom,
                         const std::shared_ptr<Texture>& texture) {
    ShapePolygon(rect, uv, top, bottom);
    EmitPolygon(texture, false);
}

void CanvasMesh::AddSolid(const Rect& rect, const Color& top, const Color& bottom) {
    const auto makeBlock = [] { return Coverage::Sample({0, 0}, {3, 3}, [](const Vec2&) { return 1.f; }); };
    // The middle of a 3x3 block has opaque texels all round it, so filtering cannot bleed the rim
    // into the colour.
    const Vec2 opaqueTexel = atlas.Get({Atlas::Kind::solid}, makeBlock).uv.Center();
    ShapePolygon(rect, {opaqueTexel, opaqueTexel}, top, bottom);
    const Vec2 pixels = rect.Size() * pixelsPerUnit;
    // The area comes from the canvas scale, before cuts and the element's own scale: 200x100 units
    // at scale 2 are 80000 pixels, above the limit of 40000.
    EmitPolygon(nullptr, pixels.x * pixels.y >= ownBatchArea);
}

void CanvasMesh::ShapePolygon(const Rect& rect, const Rect& uv, const Color& top, const Color& bottom) {
    polygon.clear();
    if (rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        polygon.push_back({rect.At(corner), uv.At(corner), (corner.y > 0 ? top : bottom) * element->tint});
    // Cuts are given in local space, so they must come before the corners move to the screen.
    for (const Cut& cut : cuts) CutPolygon(cut);

    const Rect& clip = element->clip;
    bool inside = true;
    for (Corner& corner : polygon) {
        corner.position = element->ToScreen(corner.position);
        inside &= clip.Contains(corner.position);
    }
    // Clipping is skipped when all corners are inside. The left and bottom edges are written
    // negated, as x >= min is -x <= -min.
    if (!inside)
        for (const Cut& edge :
             {Cut{{1, 0}, clip.max.x}, Cut{{-1, 0}, -clip.min.x}, Cut{{0, 1}, clip.max.y}, Cut{{0, -1}, -clip.min.y}})
            CutPolygon(edge);
}

void CanvasMesh::AddRegion(const Atlas::Region& region, const Vec2& origin, const Color& color) {
    const Rect rect{region.pixels.min / pixelsPerUnit, region.pixels.max / pixelsPerUnit};
    AddQuad(rect.Moved(origin), region.uv, color, color);
}

void CanvasMesh::CutPolygon(const Cut& cut) {
    remainder.clear();
    // Walks the edges of a convex polygon, keeps corners within the limit and adds one where an
    // edge crosses it. From x = 80 to 120 with limit 100, the distances are -20 and 20, so t is
    // 0.5. A corner exactly on the limit is kept and adds no second one.
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const float fromBeyond = glm::dot(cut.normal, from.position) - cut.limit;
        const float toBeyond = glm::dot(cut.normal, to.position) - cut.limit;
        if (fromBeyond <= 0) remainder.push_back(from);
        if (fromBeyond * toBeyond >= 0) continue;
        const float t = fromBeyond / (fromBeyond - toBeyond);
        remainder.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    polygon.swap(remainder);
}

void CanvasMesh::EmitPolygon(const std::shared_ptr<Texture>& texture, bool solid) {
    if (polygon.size() < 3) return;
    if (batches.empty() || batches.back().texture != texture || batches.back().solid != solid)
        batches.push_back({texture, solid, static_cast<int>(vertices.size()), 0});
    // A fan around corner 0: four corners give triangles 0, 1, 2 and 0, 2, 3.
    for (size_t last = 2; last < polygon.size(); ++last)
        for (const size_t index : {size_t{0}, last - 1, last}) {
            const auto& [position, uv, color] = polygon[index];
            vertices.push_back({position, uv, ToBytes(color)});
        }
    batches.back().count = static_cast<int>(vertices.size()) - batches.back().first;
}

}  // namespace brakvel
