/*
 * Keeps the riding display up to date and sets up its controls. Init publishes the shared
 * instance, chooses the steering layout from the settings, then connects the stunt buttons. From
 * there callers push speed, tilt and flips in; nothing here polls for them. The flip counter is
 * taken down by a delayed task, which a new flip cancels.
 */
#include "game/hud/UiManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioControl.h"
#include "game/hud/PopupDied.h"
#include "game/riding/BikeController.h"
#include "game/riding/MobileButtonHandler.h"
#include "game/riding/MobileController.h"
#include "game/run/MotoInstance.h"
#include "game/settings/UISettingControl.h"

namespace brakvel {
namespace {

constexpr float dialTopSpeed = 36;   ///< m/s
constexpr int lowestShownAngle = 9;  ///< degrees
constexpr int flipsForFanfare = 3;
constexpr float flipLingerSeconds = 1;
constexpr int lastCameraMode = 2;

}  // namespace

BRAKVEL_COMPONENT(UiManager);

void UiManager::Describe(Fields& fields) {
    REQUIRED(uiScreen);
    REQUIRED(buttonBikeUi);
    REQUIRED(shakeBikeUi);
    REQUIRED(forward);
    REQUIRED(backward);
    REQUIRED(left);
    REQUIRED(right);
    REQUIRED(forward1);
    REQUIRED(backward1);
    REQUIRED(wheelie);
    REQUIRED(reverseWheelie);
    STATE(IsButton);
    REQUIRED(speedTxt);
    REQUIRED(gearTxt);
    REQUIRED(angleTxt);
    REQUIRED(speedDial);
    REQUIRED(colorAngle);
    REQUIRED(backFlipUi);
    REQUIRED(countFlip);
    OPERATION(SwitchCam);
    DescribePopups(fields);
    DescribeChase(fields);
    DescribeStunts(fields);
}

void UiManager::OnDestroy() {
    // A button may already be gone when this component is destroyed, hence the test on each
    // handle. The listeners capture this object and must not outlive it.
    for (const Handle<Button>& button : Skills())
        if (button) button->onClick.Forget(*this);
}

void UiManager::Init() {
    instance = this;
    SwitchBikeControl(UISettingControl::SteersByButtons(GetWorld()));
    ListenToSkills();
    popupDied->Init();
}

void UiManager::SwitchBikeControl(bool isButton) {
    shakeBikeUi->SetActive(!isButton);
    buttonBikeUi->SetActive(isButton);
    IsButton = isButton;
    // The bike's input is initialised last, once the layout and IsButton hold the new choice.
    // During Init there may be no bike yet.
    if (MotoInstance::instance) MotoInstance::instance->mobileInput->Init();
}

void UiManager::ResetInput() {
    for (const auto& button : {forward, backward, forward1, backward1, left, right, wheelie, reverseWheelie})
        button->OnReset();
}

void UiManager::UpdateSpeed(float speed, int gear, int angle) {
    speed = FiniteOrZero(speed);
    // The speed is cut to a whole number before it is doubled, so the text is even: 10.9 shows 20.
    // The dial uses the uncut speed, and 18 m/s fills half of it. Doubling in 64 bits cannot
    // overflow an int.
    speedTxt->SetText(std::to_string(TruncateToInt(speed) * int64_t{2}));
    speedDial->fillAmount = Clamp01(speed / dialTopSpeed);
    gearTxt->GetObject().SetActive(gear != 0);
    gearTxt->SetText(std::to_string(gear));
    angleTxt->SetText(angle >= lowestShownAngle ? std::to_string(angle) + "°" : "");
    angleTxt->color = colorAngle.Evaluate(static_cast<float>(angle) / 100);
}

void UiManager::Flip(int flips) {
    // A hide still pending from the last landing would take the new count down early. Switching
    // the object off and on enables it afresh for each flip.
    flipHiding.Stop();
    backFlipUi->SetActive(false);
    countFlip->SetText(std::to_string(flips));
    backFlipUi->SetActive(true);
}

void UiManager::HideFlip(int flips) {
    // Repeated calls after one landing do nothing while the hide is pending, so the combo sound
    // plays once and the delay is not extended.
    if (!backFlipUi->IsSelfActive() || flipHiding.IsRunning()) return;
    if (flips >= flipsForFanfare && AudioControl::Instance) AudioControl::Instance->PlayCombo();
    flipHiding = AfterReal(flipLingerSeconds, [this] { HideImmediateFlip(); });
}

void UiManager::SwitchCam() { MotoInstance::instance->Controller().ButtonSwitchCam(); }

void UiManager::SwitchCamShip() {
    // Starting from the last mode makes the ordinary switch wrap round to the first.
    MotoInstance::instance->Controller().mode = lastCameraMode;
    SwitchCam();
}

}  // namespace brakvel
