#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"

namespace brakvel {

/// Something drawn in its object's rectangle.
class Graphic : public UiComponent {
public:
    void Describe(Fields& fields) override;
    bool BlocksPointer() const override { return blocks; }

    /// Tweens the colour's alpha, in place of any running fade.
    Task FadeTo(float alpha, float seconds, TweenStyle style = uiTween);

    Color color = white;
    bool blocks = false;  ///< keeps fingers from what lies behind it

private:
    Task fading;
};

}  // namespace brakvel
