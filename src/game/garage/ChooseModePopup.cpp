/*
 * Sends the player into one of three scenes and sells access to the dirt map. The three choices
 * lead to Enter, which loads a scene or restarts the one already running, though ChooseDirt shows
 * the offer instead while the map is locked. Money and a rewarded ad both lead to UnlockDirt,
 * which stores a preference and refreshes the locks.
 */
#include "game/garage/ChooseModePopup.h"

#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/hud/UiManager.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/widgets/ScreenCues.h"

namespace brakvel {
namespace {

constexpr const char* dirtKey = "Dirt";

float DirtPrice() { return Money::instance->moneyValues.unlockMapMoney; }

}  // namespace

BRAKVEL_COMPONENT(ChooseModePopup);

void ChooseModePopup::Describe(Fields& fields) {
    REQUIRED(Loading);
    REQUIRED(UnlockPop);
    REQUIRED(dirtLock);
    REQUIRED(unlockPrice);
    OPERATION(ChooseFree);
    OPERATION(ChooseCity);
    OPERATION(ChooseDirt);
    OPERATION(Close);
    OPERATION(BtnBuyUnlock);
    OPERATION(BtnRWUnlock);
    OPERATION(BtnCloseUnlock);
}

void ChooseModePopup::OnEnable() {
    Loading->SetActive(false);
    ShowDirtLocks();
}

void ChooseModePopup::ChooseFree() {
    RequestInterstitial(AdsPos::btnChooseCareer);
    FirebaseAnalyticsControl::Instance->LogEventMode(mode::gamemode_career_start);
    Enter("Free 1");
}

void ChooseModePopup::ChooseCity() {
    GetWorld().resources.DropUnused();
    RequestInterstitial(AdsPos::btnChoosePolice);
    FirebaseAnalyticsControl::Instance->LogEventMode(mode::gamemode_police_start);
    Enter("Free 2");
}

void ChooseModePopup::ChooseDirt() {
    if (IsDirtUnlocked()) return Enter("Dirt");
    OfferDirtUnlock();
}

void ChooseModePopup::OfferDirtUnlock() {
    PlayClick();
    unlockPrice->SetText(FormatN0(DirtPrice()));
    UnlockPop->SetActive(true);
}

void ChooseModePopup::Enter(std::string_view scene) {
    PlayClick();
    Loading->SetActive(true);
    // In the scene that is already active nothing is loaded: the bike is reset and the popup
    // closes. OnEnable hides the loading screen when the popup next opens.
    if (GetWorld().scenes.ActiveName() == scene) {
        GameManager::Instance->ResetMoto();
        GetObject().SetActive(false);
    } else {
        GetWorld().scenes.LoadAsync(scene);
    }
}

void ChooseModePopup::Close() {
    PlayClick();
    RequestInterstitial(AdsPos::btnCloseChoose);
    // With a UiManager there is a ride to return to, so its screen comes back and the ride is
    // reset; otherwise the popup just closes.
    if (UiManager::instance) {
        UiManager::instance->uiScreen->SetActive(true);
        GameManager::Instance->ResetFromMap();
    }
    GetObject().SetActive(false);
}

void ChooseModePopup::BtnBuyUnlock() {
    // The lock is tested first, so pressing again after the purchase spends nothing. When
    // SpendMoney refuses, the offer stays open.
    if (IsDirtUnlocked() || !Money::instance->SpendMoney(DirtPrice())) return;
    RequestInterstitial(AdsPos::btnUnlockMap);
    UnlockDirt();
}

void ChooseModePopup::BtnRWUnlock() {
    // The map is unlocked in the callback, not on the press.
    AdsManager::instance->ShowRewaredAds({*this, [this] { UnlockDirt(); }}, AdsPos::rwUnlockMap);
}

void ChooseModePopup::BtnCloseUnlock() {
    PlayClick();
    RequestInterstitial(AdsPos::btnCloseUnlockMap);
    UnlockPop->SetActive(false);
}

bool ChooseModePopup::IsDirtUnlocked() const { return Use<Preferences>().Has(dirtKey); }

void ChooseModePopup::ShowDirtLocks() {
    for (const Handle<Object>& lock : dirtLock)
        if (lock) lock->SetActive(!IsDirtUnlocked());
}

void ChooseModePopup::UnlockDirt() {
    Use<Preferences>().SetInt(dirtKey, 1);
    ShowDirtLocks();
    UnlockPop->SetActive(false);
}

}  // namespace brakvel
