/*
 * Press and release share `SetHeld`, which stores the state before raising its event, then scales
 * the object's `UiRect`, if it has one, to 1.1 or back to 1.
 */
#include "game/widgets/UiInputButton.h"

#include "engine/ui/UiRect.h"

namespace brakvel {
namespace {

constexpr float heldScale = 1.1f;
constexpr float swellSeconds = 0.5f;

}  // namespace

BRAKVEL_COMPONENT(UiInputButton);

void UiInputButton::Describe(Fields& fields) {
    FIELD(OnDown);
    FIELD(OnUp);
    STATE(isHeld);
}

void UiInputButton::SetHeld(bool held) {
    isHeld = held;
    (held ? OnDown : OnUp).Invoke();
    if (UiRect* rect = GetObject().Get<UiRect>()) rect->ScaleTo(held ? heldScale : 1, swellSeconds);
}

}  // namespace brakvel
