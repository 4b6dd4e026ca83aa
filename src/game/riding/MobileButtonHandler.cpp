/*
 * Tracks whether an on-screen button is held, for MobileController to read in its physics step.
 */
#include "game/riding/MobileButtonHandler.h"

#include "engine/ui/CanvasSystem.h"
#include "game/hud/TutControl.h"

namespace brakvel {

BRAKVEL_COMPONENT(MobileButtonHandler);

void MobileButtonHandler::Describe(Fields& fields) {
    FIELD_IN(direction, -1, 1);
    STATE(buttonPressed);
    OPERATION(OnReset);
}

void MobileButtonHandler::OnPointerDown(const Pointer&) {
    // Only the brake button, with direction -1, reports to the tutorial.
    if (direction == -1 && TutControl::Instance) TutControl::Instance->Tut3();
    buttonPressed = direction;
}

void MobileButtonHandler::OnReset() {
    // Zeroed here so that the button reads as released whatever LetGo leads to.
    buttonPressed = 0;
    Use<CanvasSystem>().LetGo(GetObject());
}

}  // namespace brakvel
