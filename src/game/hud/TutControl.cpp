/*
 * Teaches the wheelie and the stunt as a chain of prompts: lift, come down, lift again and hold,
 * then do a stunt. CheckTimeWheelie moves it on by angle and time, and Tut3 and Tut5 by the
 * player's answer. The flags mark the steps passed, so repeated calls do nothing; StartTut clears
 * them, and DoneTut sets them all to skip the lesson. Two prompts freeze the game, and the step
 * that answers each sets time going again.
 */
#include "game/hud/TutControl.h"

#include "engine/storage/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/hud/UiManager.h"
#include "game/riding/BikeController.h"
#include "game/riding/MobileButtonHandler.h"
#include "game/run/MotoInstance.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel {
namespace {

constexpr float liftedAngle = 30, settledAngle = 10;  ///< degrees
constexpr float freezeDelay = 0.5f, storeDelay = 5;   ///< real seconds

void LogStep(Tutorials step) {
    if (FirebaseAnalyticsControl::Instance) FirebaseAnalyticsControl::Instance->LogEventTut(step);
}

void StoreDone(Preferences& preferences) {
    // The saved key and the ads manager's own flag are set together, so that the two agree.
    preferences.SetInt(TutControl::doneKey, 1);
    if (AdsManager::instance) AdsManager::instance->isDoneTut = true;
}

void StartBots() {
    if (const auto& bots = BikeBotControl::Instance) bots->Start(bots->SpawnBotRoutine());
}

}  // namespace

BRAKVEL_COMPONENT(TutControl);

void TutControl::Describe(Fields& fields) {
    REQUIRED(ClickWheelie);
    REQUIRED(ClickBack);
    REQUIRED(ClickWheelieSecond);
    REQUIRED(ClickStunt);
    REQUIRED(EndTuto);
    REQUIRED(TutGara);
    REQUIRED(btnRevWheel);
    FIELD(requiredDuration3);
    FIELD(requiredDurationBack);
    STATE(is1);
    STATE(is2);
    STATE(is3);
    STATE(is4);
    STATE(is5);
    STATE(isDoneFWheelie);
    STATE(angleLowDuration);
    STATE(angleHighDuration);
    OPERATION(Init);
    OPERATION(HideTut5);
    OPERATION(HideTutHome);
}

void TutControl::StartTut() {
    if (FirebaseAnalyticsControl::Instance) FirebaseAnalyticsControl::Instance->LogTimePlay();
    is1 = is2 = is3 = is4 = is5 = isDoneFWheelie = false;
    btnRevWheel->SetActive(false);
    Tut1();
}

void TutControl::DoneTut() {
    is1 = is2 = is3 = is4 = is5 = true;
    StartBots();
}

void TutControl::CheckTimeWheelie(float angle) {
    // Once the stunt prompt is up, the angle no longer matters.
    if (is3) return;
    if (angle >= liftedAngle) WatchLift();
    if (is2 && !isDoneFWheelie) WatchSettling(angle);
}

void TutControl::WatchLift() {
    Tut2();
    // Time counts only after the first wheelie has come down again. This is not called below 30
    // degrees, so a dip pauses the count instead of clearing it. The sum is right only with one
    // call for each physics step.
    angleHighDuration = is2 && isDoneFWheelie ? angleHighDuration + Time::fixedStep : 0;
    if (angleHighDuration >= requiredDuration3 && MotoInstance::instance->Controller().InWheelie()) Tut4();
}

void TutControl::WatchSettling(float angle) {
    // Rising above 10 degrees starts the count again, so the bike has to stay down without a
    // break.
    angleLowDuration = angle <= settledAngle ? angleLowDuration + Time::fixedStep : 0;
    // The duration is split in two: with 2 seconds, the bike stays down for 1, and the next prompt
    // follows 1 real second later.
    if (angleLowDuration < requiredDurationBack / 2) return;
    // Also stops CheckTimeWheelie from coming here again, so the delayed prompt is scheduled once.
    isDoneFWheelie = true;
    ClickBack->SetActive(false);
    // is3 is read when the delay ends: a player who has reached the stunt prompt by then does not
    // get this one as well.
    AfterReal(requiredDurationBack / 2, [this] { ClickWheelieSecond->SetActive(!is3); });
}

void TutControl::Tut1() {
    if (!is1) ClickWheelie->SetActive(true);
}

void TutControl::Tut2() {
    if (is1) return;
    // Set at once and not after the delay, because each further step above 30 degrees calls this
    // again and would schedule another freeze.
    is1 = true;
    LogStep(Tutorials::tut_step_1);
    // The delay runs in real time and lets the bike go on moving for half a second before it is
    // frozen.
    AfterReal(freezeDelay, [this] {
        ClickWheelie->SetActive(false);
        ClickBack->SetActive(true);
        GetTime().scale = 0;
    });
}

void TutControl::Tut3() {
    // A press before the prompt would use up the one thing that lifts the coming freeze.
    if (!ClickBack->IsSelfActive() || is2) return;
    LogStep(Tutorials::tut_step_2);
    is2 = true;
    if (!is3) GetTime().scale = 1;
}

void TutControl::Tut4() {
    // The stunt prompt cannot come before the first lift, nor twice.
    if (is3 || !is1) return;
    ClickWheelieSecond->SetActive(false);
    ClickStunt->SetActive(true);
    GetTime().scale = 0;
    // Ends the watching of the angle and keeps a waiting second wheelie prompt hidden.
    is3 = true;
}

void TutControl::Tut5() {
    if (is4) return;
    is4 = is5 = true;
    GetTime().scale = 1;
    ClickStunt->SetActive(false);
    EndTuto->SetActive(true);
    btnRevWheel->SetActive(true);
    // Nothing caps the wheelie from here on, and the finger that was told to hold it would tip the bike over. It
    // stays where it is, a key as a finger, and counts again once it lands anew.
    UiManager::instance->wheelie->buttonPressed = 0;
    LogStep(Tutorials::tut_step_3);
    if (FirebaseAnalyticsControl::Instance) FirebaseAnalyticsControl::Instance->LogEventStunt(1);

    // The call belongs to the preferences, so that it outlives this scene.
    Preferences& preferences = Use<Preferences>();
    // Until the 5 seconds are over, the tutorial still counts as not done, also for
    // PopupDied::OnHit.
    GetWorld().scheduler.AfterReal(preferences, storeDelay, [&preferences] { StoreDone(preferences); });
    StartBots();
}

void TutControl::HideTut5() {
    LogStep(Tutorials::tut_step_4);
    EndTuto->SetActive(false);
}

void TutControl::TutHome() {
    StoreDone(Use<Preferences>());
    TutGara->SetActive(true);
}

}  // namespace brakvel
