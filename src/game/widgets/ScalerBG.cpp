/*
 * Fits the background on start and again whenever the screen size differs from the one last
 * fitted.
 */
#include "game/widgets/ScalerBG.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace brakvel {

BRAKVEL_COMPONENT(ScalerBG);

void ScalerBG::Validate(const Json& data) {
    if (!GetObject().Get<Image>() || !GetObject().Get<UiRect>()) data.Fail("needs an Image and a UiRect beside it");
}

void ScalerBG::OnFrame() {
    if (fittedScreen != GetWorld().screenSize) Fit();
}

void ScalerBG::Fit() {
    fittedScreen = GetWorld().screenSize;
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    if (!canvas) return;

    const Vec2 picture = GetObject().Get<Image>()->NativeSize();
    UiRect& rect = *GetObject().Get<UiRect>();
    // Scales the picture to the canvas height with its proportions kept, adding only the
    // difference from the present size.
    rect.size += picture * (canvas->Size().y / picture.y) - rect.Size();
    rect.at = Vec2{0};
    // A 21:9 screen gives 2.33 / 1.78, about 1.31; narrower than 16:9 stays at 1.
    const float widening = std::max(1.f, fittedScreen.x / fittedScreen.y / (16.f / 9));
    GetObject().SetLocalScale({widening, widening, 1});
}

}  // namespace brakvel
