/*
 * Opens and closes the popups of a run and carries out the ways to leave or restart it. Pausing
 * freezes game time, and the buttons that leave a popup go through ClosePopups or ClosePopupPause,
 * which set it running again. Choosing a map either restarts the ride in place or loads another
 * scene.
 */
#include "game/ads/AdsManager.h"
#include "game/garage/ChooseModePopup.h"
#include "game/hud/PopupDied.h"
#include "game/hud/TutControl.h"
#include "game/hud/UiManager.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/settings/PopupSetting.h"
#include "game/widgets/ScreenCues.h"

namespace brakvel {
namespace {

constexpr std::string_view garageScene = "Gara";
constexpr std::string_view checkpointScene = "Free 2";

}  // namespace

void UiManager::DescribePopups(Fields& fields) {
    REQUIRED(PopupPause);
    REQUIRED(PopupMap);
    REQUIRED(modeChoice);
    REQUIRED(PopupSetting);
    REQUIRED(popupDied);
    OPERATION(ShowPause);
    OPERATION(ClosePopupPause);
    OPERATION(ShowPopupSetting);
    OPERATION(ShowPopupMap);
    OPERATION(ClosePopupMap);
    OPERATION(ChooseCity);
    OPERATION(ChooseDirt);
    OPERATION(ChooseFree);
    OPERATION(ResetBtn);
    OPERATION(MapBtn);
    OPERATION(GaraBtn);
    OPERATION(GaraTutBtn);
}

void UiManager::PopupDied(DiedReason reason) {
    // Ends a stunt in progress and hides its buttons before the popup appears.
    HideSkills();
    Money& money = *Money::instance;
    popupDied->Died(reason, money.bestTime, money.bestMoney);
    // Cleared only after the popup has received both values, so that the next report starts from
    // zero.
    money.bestTime = money.bestMoney = 0;
}

void UiManager::ShowPause() {
    PlayClick();
    RequestInterstitial(AdsPos::btnPause);
    PopupPause->SetActive(true);
    GetTime().scale = 0;
}

void UiManager::ClosePopupPause() {
    PopupPause->SetActive(false);
    // Sets the scale to 1 even if the pause popup was not open, so ClosePopups can call this from
    // the death popup too. Without it the game would stay frozen after a pause.
    GetTime().scale = 1;
}

void UiManager::ShowPopupSetting() {
    ClosePopupPause();
    PopupSetting->Open();
}

void UiManager::ShowPopupMap() {
    // The locks are brought up to date before the map is seen.
    modeChoice->ShowDirtLocks();
    PopupMap->SetActive(true);
}

void UiManager::ClosePopupMap() {
    PopupMap->SetActive(false);
    // Reached from the end of a run, the map is the last thing on the screen: closing it must lead somewhere.
    if (GameManager::Instance->isStop && !popupDied->IsLive()) GameManager::Instance->ResetFromMap();
}

void UiManager::ChooseMap(std::string_view scene) {
    PlayClick();
    // The map already being ridden is not loaded again; its bike is reset instead. The reset comes
    // before ClosePopupMap, which tests isStop and would otherwise judge the state from before it.
    if (GetWorld().scenes.ActiveName() == scene) {
        GameManager::Instance->ResetMoto();
        ClosePopupMap();
    } else {
        GetWorld().scenes.LoadAsync(scene);
    }
}

void UiManager::ChooseDirt() {
    // While the map is locked the tap ends in the offer, with no click sound and no load.
    if (!modeChoice->IsDirtUnlocked()) return modeChoice->OfferDirtUnlock();
    ChooseMap("Dirt");
}

void UiManager::ResetBtn() {
    PlayClick();
    // This one scene restarts through its checkpoint reset, the others through the plain bike
    // reset.
    if (GetWorld().scenes.ActiveName() == checkpointScene)
        GameManager::Instance->ResetCheckPointMap();
    else
        GameManager::Instance->ResetMoto();
    ClosePopups();
    HideImmediateFlip();
    RequestInterstitial(AdsPos::btnReset);
}

void UiManager::MapBtn() {
    PlayClick();
    ClosePopups();
    ShowPopupMap();
    RequestInterstitial(AdsPos::btnMap);
}

void UiManager::GaraBtn() {
    // The return is counted before the interstitial is requested below. AdsManager may be absent,
    // and then nothing is counted.
    if (AdsManager::instance) ++AdsManager::instance->countbackHome;
    PlayClick();
    ClosePopups();
    GetWorld().scenes.LoadAsync(garageScene);
    RequestInterstitial(AdsPos::btnGara);
}

// The tutorial's way to the garage neither counts the return nor requests an ad, unlike GaraBtn.
void UiManager::GaraTutBtn() {
    PlayClick();
    TutControl::Instance->HideTutHome();
    ClosePopups();
    GetWorld().scenes.LoadAsync(garageScene);
}

// Works like ResetBtn, but uses the plain bike reset in every scene and requests no interstitial.
void UiManager::RespawnFromChest() {
    PlayClick();
    GameManager::Instance->ResetMoto();
    ClosePopups();
    HideImmediateFlip();
}

// Leaves the map and the settings popup as they are; those are closed elsewhere.
void UiManager::ClosePopups() {
    ClosePopupPause();
    popupDied->Hide();
}

}  // namespace brakvel
