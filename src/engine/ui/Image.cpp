/*
 * Draws a texture, a sprite or a plain colour into the canvas mesh, whole or in part. Draw chooses
 * the way by fillAmount and fillFrom, and partial fills set the mesh's cuts before they pass
 * through DrawWhole, which picks the source. Those cuts replace the ones the mesh held and remain
 * set afterwards.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/IconLayer.h"
#include "engine/ui/Panel.h"

namespace brakvel {
namespace {

void DrawIcon(CanvasMesh& mesh, const Sprite& icon, const Rect& rect, const Color& tint) {
    const Vec2 fits = rect.Size() / icon.size;
    // The icon keeps its proportions and gets a whole number of pixels across: 24 by 24 units in a
    // 50 by 30 rectangle, at 2 pixels per unit, become 60 pixels.
    const float width = std::round(std::min(fits.x, fits.y) * icon.size.x * mesh.PixelsPerUnit());
    if (width < 1) return;
    const float pixelsPerUnit = width / icon.size.x;
    const Vec2 topLeft = rect.Center() + icon.size * Vec2{-0.5f, 0.5f} * pixelsPerUnit / mesh.PixelsPerUnit();
    for (const auto& layer : icon.shapes.layers) {
        // The scale is part of the key, in steps of 1/4096, so each size has its own region, while
        // layers that look the same share one.
        const Atlas::Key key{Atlas::Kind::icon, {layer->identity, static_cast<uint64_t>(pixelsPerUnit * 4096)}};
        const Atlas::Region& region = mesh.GetAtlas().Get(key, [&] { return layer->Rasterize(pixelsPerUnit); });
        mesh.AddRegion(region, topLeft, layer->color * icon.color * tint);
    }
}

/// Keeps what lies anticlockwise of the ray at this angle, within half a turn.
CanvasMesh::Cut Before(float degrees) { return {{std::cos(Radians(degrees)), -std::sin(Radians(degrees))}, 0}; }

}  // namespace

BRAKVEL_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELD(sprite);
    FIELD(texture);
    FIELD_IN(fillAmount, 0, 1);
    FIELD(fillFrom);
    FIELD(fillArc);
}

void Image::Draw(CanvasMesh& mesh, const Element& element) {
    const Rect rect = element.LocalRect();
    if (fillAmount >= 1) return DrawWhole(mesh, rect);
    if (fillAmount <= 0) return;
    if (fillFrom == FillFrom::radial)
        DrawSweep(mesh, rect);
    else
        DrawLinear(mesh, rect);
}

void Image::DrawWhole(CanvasMesh& mesh, const Rect& rect) const {
    if (texture)
        mesh.AddQuad(rect, {{0, 1}, {1, 0}}, color, color, texture);
    else if (!sprite)
        mesh.AddSolid(rect, color, color);
    else if (sprite->shapes.layers.empty())
        DrawPanel(mesh, *sprite, rect, color);
    else
        DrawIcon(mesh, *sprite, rect, color);
}

void Image::DrawLinear(CanvasMesh& mesh, const Rect& rect) const {
    const float length = rect.Size().x;
    // Keeps what lies left of the cut: a quarter of a length of 200 ends at x = -50, measured from
    // the middle.
    mesh.cuts = {{{1, 0}, (fillAmount - 0.5f) * length}};
    if (texture || !sprite || !sprite->shapes.layers.empty()) return DrawWhole(mesh, rect);

    // A bar keeps its rounded end for as long as there is room for it.
    const float shortest = std::min({2 * sprite->radius, rect.Size().x, rect.Size().y});
    // With a length of 200, a height of 20 and a radius of 10, a fill of 0.05 needs 10 units, but
    // the panel stays 20 long and the cut above hides the rest.
    const float missing = length - std::max(fillAmount * length, shortest);
    DrawWhole(mesh, rect.Intersected(rect.Moved({-missing, 0})));
}

void Image::DrawSweep(CanvasMesh& mesh, const Rect& rect) const {
    constexpr float widestWedge = 120;
    const float end = Lerp(fillArc.x, fillArc.y, fillAmount);
    for (float from = fillArc.x; from < end; from += widestWedge) {
        // The first cut drops what comes before `from`, the second what comes after the wedge's
        // end. Each keeps half a turn, so a wider sweep needs several wedges: 0 to 300 is drawn as
        // 120, 120 and 60.
        mesh.cuts = {Before(from + 180), Before(std::min(from + widestWedge, end))};
        DrawWhole(mesh, rect);
    }
}

Vec2 Image::NativeSize() const {
    return texture ? Vec2(texture->width, texture->height) : sprite ? sprite->size : SizeOnCanvas(GetObject());
}

void Image::SetNativeSize() {
    if (UiRect* rect = GetObject().Get<UiRect>()) rect->size += NativeSize() - rect->Size();
}

}  // namespace brakvel
