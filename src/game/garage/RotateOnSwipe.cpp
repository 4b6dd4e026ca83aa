/*
 * Turns the garage's current bike by the pointer's sideways movement since the last frame, then
 * copies the bike's heading to the platter.
 */
#include "game/garage/RotateOnSwipe.h"

#include "engine/input/Input.h"
#include "game/garage/GaraManager.h"
#include "game/run/MotoInstance.h"

namespace brakvel {

BRAKVEL_COMPONENT(RotateOnSwipe);

void RotateOnSwipe::Describe(Fields& fields) {
    FIELD(rotationSpeed);
    FIELD(platter);
    STATE(lastMousePosition);
}

void RotateOnSwipe::OnFrame() {
    if (!GaraManager::Instance || !GaraManager::Instance->moto) return;
    Object& bike = GaraManager::Instance->moto->GetObject();
    const Input& input = Use<Input>();
    // The frame of the press is left out, because the last position may be far from where the
    // finger lands and the bike would jump.
    if (input.PointerHeld() && !input.PointerPressed()) {
        // At a speed of 0.2, a drag of 50 pixels turns the bike by 10 degrees.
        const float turn = (input.PointerPosition().x - lastMousePosition.x) * rotationSpeed;
        if (turn != 0) bike.SetRotation(AngleAxis(turn, upAxis) * bike.Rotation());
    }
    lastMousePosition = input.PointerPosition();
    if (platter) platter->SetRotation(Euler(0, bike.EulerAngles().y, 0));
}

}  // namespace brakvel
