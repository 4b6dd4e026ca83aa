#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace brakvel {

class Texture;

/// Where a partly filled image begins; `radial` sweeps clockwise.
enum class FillFrom { left, radial };
constexpr auto EnumNames(FillFrom) { return std::array{"left", "radial"}; }

/// Shows a texture, else a sprite, else a plain rectangle, tinted by its colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(CanvasMesh& mesh, const Element& element) override;

    /// Of its texture or sprite.
    Vec2 NativeSize() const;
    /// Gives its rectangle that size.
    void SetNativeSize();

    Asset<Sprite> sprite;
    Asset<Texture> texture;
    float fillAmount = 1;  ///< the part that is shown, 0..1
    FillFrom fillFrom = FillFrom::left;
    Vec2 fillArc{0, 360};  ///< where a radial fill begins and ends, in degrees clockwise from the top

private:
    void DrawWhole(CanvasMesh& mesh, const Rect& rect) const;
    void DrawLinear(CanvasMesh& mesh, const Rect& rect) const;
    void DrawSweep(CanvasMesh& mesh, const Rect& rect) const;
};

}  // namespace brakvel
