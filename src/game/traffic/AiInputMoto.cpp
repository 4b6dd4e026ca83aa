/*
 * Copies the driver's throttle and steering each frame, runs a wheelie timer and passes all three
 * inputs to the motorbike. The timer alternates between a random wait and a wheelie of fixed
 * length.
 */
#include "game/traffic/AiInputMoto.h"

namespace brakvel {

BRAKVEL_COMPONENT(AiInputMoto);

void AiInputMoto::Describe(Fields& fields) {
    REQUIRED(demoVehicleController);
    REQUIRED(aiVehicleController);
    FIELD(minDelay);
    FIELD(maxDelay);
    FIELD(wheelieDuration);
    STATE(AccelerationInput), STATE(SteerInput), STATE(WheelieInput);
    STATE(isWheelieActive), STATE(nextWheelieTime), STATE(wheelieEndTime);
}

void AiInputMoto::ProvideAiInput() {
    AccelerationInput = aiVehicleController->accelerationInput;
    SteerInput = aiVehicleController->steerInput;

    const double now = GetTime().now;
    // A wheelie that is due waits for straight steering, but once begun it lasts its full time
    // even if the bike turns.
    if (!isWheelieActive && now >= nextWheelieTime && Approximately(SteerInput, 0)) {
        isWheelieActive = true;
        wheelieEndTime = now + wheelieDuration;
    }
    if (isWheelieActive && now >= wheelieEndTime) {
        isWheelieActive = false;
        // The wait counts from the end: after a wheelie ending at 10 s, the default delays make
        // the next due between 12 and 15 s.
        ScheduleNextWheelie();
    }
    WheelieInput = isWheelieActive;
    demoVehicleController->ProvideInputs(AccelerationInput, SteerInput, WheelieInput);
}

void AiInputMoto::ScheduleNextWheelie() { nextWheelieTime = GetTime().now + GetRandom().Range(minDelay, maxDelay); }

}  // namespace brakvel
