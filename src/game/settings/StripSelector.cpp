/*
 * Remembers the chosen index, places the strip at once on start and slides it after each arrow
 * press. The derived class supplies the count, the positions and the effect.
 */
#include "game/settings/StripSelector.h"

#include "engine/ui/UiRect.h"
#include "game/widgets/ScreenCues.h"

namespace brakvel {
namespace {

constexpr float slideSeconds = 0.3f;

}  // namespace

void StripSelector::Describe(Fields& fields) {
    REQUIRED(rectItemScroll);
    STATE(indexControl);
    OPERATION(ButtonLeft);
    OPERATION(ButtonRight);
}

void StripSelector::OnStart() {
    indexControl = CurrentChoice();
    rectItemScroll->at = {StripX(indexControl), 0};
}

void StripSelector::Step(int direction) {
    PlayClick();
    // Adding the count avoids a negative remainder: of 3 items, left from 0 gives (0 - 1 + 3) % 3
    // = 2.
    indexControl = (indexControl + direction + ItemCount()) % ItemCount();
    rectItemScroll->MoveTo({StripX(indexControl), 0}, slideSeconds);
    Choose(indexControl);
}

}  // namespace brakvel
