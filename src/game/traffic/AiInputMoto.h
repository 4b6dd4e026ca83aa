#pragma once

#include "game/driving/AIVehicleController.h"
#include "game/motorbike/MotoController.h"

namespace brakvel {

/// Hands an AI driver's throttle and steering to a motorbike, and adds the odd wheelie while it steers dead straight.
class AiInputMoto : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ScheduleNextWheelie(); }
    void OnFrame() override { ProvideAiInput(); }

    void ProvideAiInput();
    void ScheduleNextWheelie();

    Handle<DunraScripts::MotoController> demoVehicleController;
    Handle<Varne::AIVehicleController> aiVehicleController;
    float AccelerationInput = 0;
    float SteerInput = 0;
    bool WheelieInput = false;
    float minDelay = 2, maxDelay = 5;  ///< seconds between wheelies
    float wheelieDuration = 1;         ///< seconds

private:
    bool isWheelieActive = false;
    double nextWheelieTime = 0, wheelieEndTime = 0;  ///< game time
};

}  // namespace brakvel
