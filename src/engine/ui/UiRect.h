#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace brakvel {

/// A point or a span of the parent's rectangle, in fractions from its bottom left. In content: a name such as
/// "topLeft" or "fillBottom", `[x, y]`, or `[minX, minY, maxX, maxY]`.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};
void ReadValue(Anchor& anchor, const Json& data, Loader& loader);
Json WriteValue(const Anchor& anchor);

/// Interface tweens go on while the game is paused.
inline constexpr TweenStyle uiTween{Ease::outQuad, true};

/// Places an object within its parent on a canvas; one without it fills its parent. Lengths are canvas units and y
/// points up. The object's local scale and its rotation about z apply about the rectangle's centre.
class UiRect : public Component {
public:
    void Describe(Fields& fields) override;

    Rect Within(const Rect& parent) const;
    /// The size that its anchors and any layout give it now.
    Vec2 Size() const;

    /// Each replaces the running tween of its kind.
    Task MoveTo(const Vec2& target, float seconds, TweenStyle style = uiTween);
    Task ScaleTo(float target, float seconds, TweenStyle style = uiTween);

    Anchor anchor;
    std::optional<Vec2> pivot;  ///< its own point that stands at the anchor; by default the anchor's own fractions
    Vec2 at{0};                 ///< the anchored position: from the anchor to the pivot
    Vec2 size{0};               ///< added to the anchor's span, so a negative size leaves a margin when stretched

private:
    Task moving, scaling;
};

/// The size of any object on a canvas, in canvas units.
Vec2 SizeOnCanvas(const Object& object);

}  // namespace brakvel
