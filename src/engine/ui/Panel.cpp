#include "engine/ui/Panel.h"

#include "engine/ui/CanvasMesh.h"

namespace brakvel {
namespace {

/// A rounded rectangle. Lengths are canvas units.
struct RoundedBox {
    float FittedRadius() const { return std::min({radius, rect.Size().x / 2, rect.Size().y / 2}); }

    Rect rect;
    float radius;
    Color top, bottom;
    float ring = 0;  ///< more than 0 draws only the rim
    float blur = 0;
    bool hollow = false;  ///< its middle is empty or hidden, and is left out
};

/// The bottom left corner, from the box's own corner inwards until nothing changes any more. Lengths are pixels.
Coverage CornerCoverage(float radius, float ring, float blur) {
    const int outside = static_cast<int>(std::ceil(blur)) + 1;
    const int side = outside + static_cast<int>(std::ceil(std::max(radius, ring) + blur)) + 2;
    return Coverage::Sample(glm::ivec2{-outside}, glm::ivec2{side}, [&](const Vec2& point) {
        const Vec2 out = Vec2{radius} - point;
        const float distance = Length(glm::max(out, Vec2{0})) + std::min(std::max(out.x, out.y), 0.f) - radius;
        if (blur > 0) return glm::smoothstep(-blur, blur, -distance);
        return Clamp01(0.5f - distance) - (ring > 0 ? Clamp01(0.5f - distance - ring) : 0);
    });
}

/// Cuts the empty parts off the slice on this side of the box: clear pixels cost as much to draw as any.
void TrimSlice(CanvasMesh& mesh, const RoundedBox& box, const Vec2& side) {
    const Vec2 half = box.rect.Size() * 0.5f;
    const float radius = box.FittedRadius();
    const float margin = box.blur + 2 / mesh.PixelsPerUnit();
    if (radius < 4 * margin) return;

    const Vec2 arcCenter = box.rect.Center() + side * (half - radius);
    if (side.x != 0 && side.y != 0) {
        const Vec2 outwards = Normalized(side);
        mesh.cuts.push_back({outwards, glm::dot(outwards, arcCenter) + radius + margin});
    }
    if (box.ring > 0) mesh.cuts.push_back({-side, -glm::dot(side, arcCenter) - (radius - box.ring - margin)});
}

/// Sizes are rounded to half pixels, so that boxes of nearly the same shape share a corner.
const Atlas::Region& CornerOf(const RoundedBox& box, CanvasMesh& mesh) {
    const auto halfPixels = [&](float units) { return static_cast<uint64_t>(units * mesh.PixelsPerUnit() * 2 + 0.5f); };
    const uint64_t radius = halfPixels(box.FittedRadius()), ring = halfPixels(box.ring), blur = halfPixels(box.blur);
    return mesh.GetAtlas().Get({Atlas::Kind::corner, {radius, ring, blur}}, [&] {
        return CornerCoverage(static_cast<float>(radius) / 2, static_cast<float>(ring) / 2,
                              static_cast<float>(blur) / 2);
    });
}

/// Nine slices that mirror and stretch one corner.
void Draw(CanvasMesh& mesh, const RoundedBox& box) {
    if (box.rect.IsEmpty()) return;
    const Atlas::Region& corner = CornerOf(box, mesh);
    if (corner.pixels.IsEmpty()) return;

    const float scale = mesh.PixelsPerUnit();
    const Vec2 half = box.rect.Size() * 0.5f;
    const Rect outer = box.rect.Grown(-corner.pixels.min.x / scale);
    const Vec2 reach = glm::min(corner.pixels.max - 1.f, half * scale);  // pixels inwards from the box's corner
    const Vec2 innerUv = corner.uv.At((reach - corner.pixels.min) / corner.pixels.Size());
    const Vec2 stops[] = {outer.min, box.rect.min + reach / scale, box.rect.max - reach / scale, outer.max};
    const Vec2 uvs[] = {corner.uv.min, innerUv, innerUv, corner.uv.min};
    const auto colorAt = [&](float y) { return Lerp(box.bottom, box.top, InverseLerp(outer.min.y, outer.max.y, y)); };
    const size_t callersCuts = mesh.cuts.size();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}};
            const Color top = colorAt(slice.max.y), bottom = colorAt(slice.min.y);
            if (x != 1 || y != 1) {
                TrimSlice(mesh, box, Vec2{x - 1, y - 1});
                mesh.AddQuad(slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, top, bottom);
                mesh.cuts.resize(callersCuts);
            } else if (!box.hollow) {
                mesh.AddSolid(slice, top, bottom);
            }
        }
}

}  // namespace

void DrawPanel(CanvasMesh& mesh, const Sprite& sprite, const Rect& rect, const Color& tint) {
    const Color top = sprite.color * tint;
    const Color bottom = sprite.bottomColor.value_or(sprite.color) * tint;
    const Rect face{{rect.min.x, rect.min.y + sprite.lip}, rect.max};
    const bool opaque = sprite.color.a >= 0.85f;

    if (const auto& shadow = sprite.shadow) {
        const Color color = shadow->color.WithAlpha(shadow->color.a * tint.a);
        Draw(mesh, {rect.Moved(shadow->offset), sprite.radius, color, color, 0, shadow->blur, opaque});
    }
    if (sprite.lip > 0) {
        const Color color = sprite.lipColor * tint;
        Draw(mesh, {face.Moved({0, -sprite.lip}), sprite.radius, color, color, 0, 0, sprite.radius >= sprite.lip});
    }
    Draw(mesh, {face, sprite.radius, top, bottom});
    if (sprite.border > 0) {
        const Color color = sprite.borderColor * tint;
        Draw(mesh, {face, sprite.radius, color, color, sprite.border, 0, true});
    }
}

}  // namespace brakvel
