/*
 * Describes the fields that graphics share and fades their alpha, starting from its value when
 * FadeTo is called.
 */
#include "engine/ui/Graphic.h"

namespace brakvel {

void Graphic::Describe(Fields& fields) {
    FIELD(color);
    FIELD(blocks);
}

Task Graphic::FadeTo(float alpha, float seconds, TweenStyle style) {
    fading.Stop();
    return fading = Tween(
               seconds, [this, from = color.a, alpha](float t) { color.a = Lerp(from, alpha, t); }, style);
}

}  // namespace brakvel
