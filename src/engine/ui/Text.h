#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/FontWeight.h"
#include "engine/ui/Graphic.h"

namespace brakvel {

struct TextLayout;

enum class TextAlign { left, center, right };
constexpr auto EnumNames(TextAlign) { return std::array{"left", "center", "right"}; }
enum class VerticalAlign { top, middle, bottom };
constexpr auto EnumNames(VerticalAlign) { return std::array{"top", "middle", "bottom"}; }

/// UTF-8 text, with `<color=gold>...</color>` tags, that wraps and shrinks to fit its rectangle.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(CanvasMesh& mesh, const Element& element) override;

    /// Cheap enough for every frame: the text is laid out only when it is drawn.
    void SetText(std::string_view newText) { text = newText; }
    /// Without its tags.
    std::string PlainText() const;
    /// Whether it is too large for a rectangle of this size even at `minSize`.
    bool Overflows(const Vec2& box);

    std::string text;
    FontWeight font = FontWeight::bold;
    float size = 36;     ///< canvas units to the em
    float minSize = 24;  ///< the smallest that still counts as fitting
    bool wrap = true;
    TextAlign align = TextAlign::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    float outline = 0;                       ///< width
    float shadow = 0;                        ///< how far it drops
    Color edgeColor{0.08f, 0.1f, 0.18f, 1};  ///< of the outline and the shadow

private:
    const TextLayout& LaidOut(const Vec2& box);

    std::shared_ptr<TextLayout> layout;
};

}  // namespace brakvel
