/*
 * Draws text as glyph images from an atlas. Draw gets its glyph positions from LaidOut, then
 * passes over them up to three times, from the back: shadow, outline, face. Overflows uses the
 * same single cached layout, so asking about one box and drawing in another lays the text out
 * again each time.
 */
#include "engine/ui/Text.h"

#include "engine/ui/CanvasMesh.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"

namespace brakvel {
namespace {

/// Moves a baseline onto a row of pixels, where that is possible, so that small letters stay sharp.
float Snapped(float y, const Element& element) {
    // A turned or flipped element has no baseline that could follow a row of pixels, so its y is
    // kept.
    if (element.xAxis.y != 0 || element.yAxis.y <= 0) return y;
    // With an origin of 10.3 and an axis of 2, y = 5 falls on 20.3, is rounded to 20 and comes
    // back as 4.85.
    return (std::round(element.origin.y + y * element.yAxis.y) - element.origin.y) / element.yAxis.y;
}

}  // namespace

BRAKVEL_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELD(text);
    FIELD(font);
    FIELD_IN(size, 8, 400);
    FIELD_IN(minSize, 8, 400);
    FIELD(wrap);
    FIELD(align);
    FIELD(verticalAlign);
    FIELD_IN(outline, 0, 40);
    FIELD_IN(shadow, 0, 40);
    FIELD(edgeColor);
}

void Text::Draw(CanvasMesh& mesh, const Element& element) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& laidOut = LaidOut(element.size);
    const float pixelsPerEm = laidOut.size * mesh.PixelsPerUnit();
    const auto drawPass = [&](float grown, float drop, bool isEdge) {
        const float grownPixels = grown * mesh.PixelsPerUnit();
        for (const auto& glyph : laidOut.glyphs) {
            const Letter& letter = glyph.letter;
            // Sizes enter the key in whole 64ths of a pixel, so 20.5 becomes 1312 and sizes closer
            // than that can share an image.
            const Atlas::Key key{Atlas::Kind::glyph,
                                 {letter.character, static_cast<uint64_t>(font),
                                  static_cast<uint64_t>(pixelsPerEm * 64), static_cast<uint64_t>(grownPixels * 64)}};
            const Atlas::Region& region = mesh.GetAtlas().Get(
                key, [&] { return Use<Fonts>().Rasterize(font, letter.character, pixelsPerEm, grownPixels); });
            // The text's own alpha is set to 1 here because the next line multiplies it in for
            // every letter; at 0.5 it would otherwise count twice and give 0.25. Tagged letters
            // and edges fade with the text this way.
            const Color own = isEdge ? edgeColor : letter.color.value_or(color.WithAlpha(1));
            mesh.AddRegion(region, {glyph.pen.x, Snapped(glyph.pen.y - drop, element)}, own.WithAlpha(own.a * color.a));
        }
    };
    // Grown by the outline's width, so that the shadow matches the outlined shape.
    if (shadow > 0) drawPass(outline, shadow, true);
    if (outline > 0) drawPass(outline, 0, true);
    drawPass(0, 0, false);
}

std::string Text::PlainText() const { return WithoutTags(text); }

// Fitting may shrink the text past minSize, and that is what shows here. The min keeps a text
// whose own size is below minSize from counting as too large when it was not shrunk.
bool Text::Overflows(const Vec2& box) { return LaidOut(box).size < std::min(size, minSize); }

const TextLayout& Text::LaidOut(const Vec2& box) {
    TextLayout::Request request{text, box, font, size, wrap, align, verticalAlign};
    // The fields are public and change without notice, so the whole request is compared.
    if (!layout || layout->request != request) layout = std::make_shared<TextLayout>(std::move(request), GetWorld());
    return *layout;
}

}  // namespace brakvel
