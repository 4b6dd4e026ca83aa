/*
 * Shows how a run ended and sends the player on from there. Died records the time, fills the
 * texts, picks the picture for the reason and opens the popup under its backdrop. OnHit may then
 * give the hint towards the garage, depending on isF, which Init must have read from the
 * preferences before. The buttons pass on to the UI manager, and one also leaves a panel request
 * in GaraState.
 */
#include "game/hud/PopupDied.h"

#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioControl.h"
#include "game/garage/GaraState.h"
#include "game/hud/TutControl.h"
#include "game/hud/UiManager.h"
#include "game/launch/RemoteConfigController.h"

namespace brakvel {
namespace {

constexpr std::string_view firstEndKey = "FirstDied";
constexpr std::string_view bestTimeKey = "BestTime";

}  // namespace

BRAKVEL_COMPONENT(PopupDied);

void PopupDied::Describe(Fields& fields) {
    REQUIRED(timeText);
    REQUIRED(bestTimeText);
    REQUIRED(moneyText);
    REQUIRED(crash);
    REQUIRED(stuck);
    REQUIRED(fined);
    STATE(isF);
    OPERATION(OnHit);
    OPERATION(ResetBtn);
    OPERATION(GaraBtn);
    OPERATION(MapBtn);
    OPERATION(ChooseBikeBtn);
}

void PopupDied::Init() { isF = !Use<Preferences>().Has(firstEndKey); }

void PopupDied::Died(DiedReason reason, float time, float money) {
    GetObject().Parent()->SetActive(true);
    // Recorded before it is shown, so a run of 15 seconds against a best of 12 shows 15 in both
    // texts.
    bestTimeText->SetText(FormatF0(RecordBestTime(time)) + "s");
    timeText->SetText(FormatF0(time) + "s");
    moneyText->SetText(FormatF0(money));
    // All three are set each time, so no picture stays from an earlier run.
    fined->SetActive(reason == DiedReason::FINED);
    stuck->SetActive(reason == DiedReason::STUCK);
    crash->SetActive(reason == DiedReason::CRASH);
    if (AudioControl::Instance) AudioControl::Instance->PlayCrash();
    GetObject().SetActive(true);
}

float PopupDied::RecordBestTime(float time) {
    Preferences& preferences = Use<Preferences>();
    // A time that only equals the record writes nothing.
    if (time > preferences.GetFloat(bestTimeKey)) preferences.SetFloat(bestTimeKey, time);
    return preferences.GetFloat(bestTimeKey);
}

void PopupDied::Hide() {
    for (Object* shown : {&GetObject(), &*crash, &*stuck, &*fined, GetObject().Parent()}) shown->SetActive(false);
}

void PopupDied::OnHit() {
    Preferences& preferences = Use<Preferences>();
    // An end before the tutorial is stored as done leaves the flag up, so the chance is kept for a
    // later run.
    if (!isF || !preferences.Has(TutControl::doneKey)) return;
    // Used up before the hint is decided on, so a player who gets none now is not asked about
    // again.
    preferences.SetInt(firstEndKey, 1);
    isF = false;

    const bool wanted = RemoteConfigController::instance && RemoteConfigController::instance->isShowTutHome == 1;
    // A count above zero means that the player has already been back home.
    const bool knowsTheWay = AdsManager::instance && AdsManager::instance->countbackHome > 0;
    if (wanted && !knowsTheWay) TutControl::Instance->TutHome();
}

void PopupDied::ResetBtn() { UiManager::instance->ResetBtn(); }

void PopupDied::GaraBtn() { UiManager::instance->GaraBtn(); }

void PopupDied::MapBtn() { UiManager::instance->MapBtn(); }

void PopupDied::ChooseBikeBtn() {
    GaraBtn();
    // Written after GaraBtn returns, so the request has the last word over anything that call
    // sets.
    GaraState::instance->garaState = garaState::chooseBike;
}

}  // namespace brakvel
