#pragma once

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace brakvel {

/// A text broken into lines at the largest size that fits its box.
struct TextLayout {
    /// All that the layout depends on.
    struct Request {
        std::string text;
        Vec2 box;
        FontWeight font;
        float size;
        bool wrap;
        TextAlign align;
        VerticalAlign verticalAlign;
        bool operator==(const Request&) const = default;
    };
    struct Glyph {
        Letter letter;
        Vec2 pen;  ///< from the box's centre
    };

    TextLayout(Request request, World& world);

    Request request;
    float size;  ///< as fitted
    std::vector<Glyph> glyphs;
};

}  // namespace brakvel
