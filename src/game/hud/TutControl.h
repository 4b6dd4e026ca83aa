#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brakvel {

/// Teaches the first ride: lift a wheelie, brake it down, hold another, strike a stunt. It freezes the game at the
/// brake and at the stunt, until that button is pressed.
class TutControl : public Component {
public:
    inline static Handle<TutControl> Instance;
    /// The preference that exists once the tutorial is done.
    static constexpr std::string_view doneKey = "Tut";

    void Describe(Fields& fields) override;

    void Init() { Instance = this; }
    void StartTut();
    /// Skips it.
    void DoneTut();
    /// Each physics step on the ground, with the bike's tilt in degrees.
    void CheckTimeWheelie(float angle);

    /// Asks for the first wheelie.
    void Tut1();
    /// The wheel is up: freezes soon, and asks for the brake.
    void Tut2();
    /// The brake was pressed.
    void Tut3();
    /// The second wheelie was held: freezes, and asks for a stunt.
    void Tut4();
    /// The stunt was struck.
    void Tut5();
    void HideTut5();
    void TutHome();
    void HideTutHome() { TutGara->SetActive(false); }

    Handle<Object> ClickWheelie, ClickBack, ClickWheelieSecond, ClickStunt;
    Handle<Object> EndTuto;
    Handle<Object> TutGara;
    Handle<Object> btnRevWheel;
    float requiredDuration3 = 1;     ///< seconds of the second wheelie
    float requiredDurationBack = 1;  ///< half of it to settle, and half before the next prompt

    bool is1 = false;             ///< the first wheelie was lifted
    bool is2 = false;             ///< the brake was pressed; wheelies pay from here on
    bool is3 = false;             ///< the stunt was asked for
    bool is4 = false;             ///< and struck
    bool is5 = false;             ///< finished
    bool isDoneFWheelie = false;  ///< the bike has settled after the first wheelie
    float angleLowDuration = 0;   ///< seconds on end
    float angleHighDuration = 0;  ///< seconds in all

private:
    void WatchLift();
    void WatchSettling(float angle);
};

}  // namespace brakvel
