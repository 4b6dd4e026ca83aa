/*
 * Freezes the game while the player picks a star, then either starts the review flow or just
 * closes. Pop stops the clock and clears the choice, OnClickStar stores it, and Submit decides by
 * it. Both ways out end in Close, which sets the clock going again; on the way through Rate, that
 * waits until RateControl calls back.
 */
#include "game/rating/PopupRate.h"

#include "engine/storage/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/audio/AudioControl.h"
#include "game/launch/RemoteConfigController.h"
#include "game/rating/RateControl.h"

namespace brakvel {

BRAKVEL_COMPONENT(PopupRate);

namespace {

constexpr int mostInterstitials = 2;
constexpr int highestLowStar = 2;  // the third

}  // namespace

void PopupRate::Describe(Fields& fields) {
    REQUIRED(rateObj);
    REQUIRED(stars);
    STATE(index);
    OPERATION(Pop);
    OPERATION(OnClickStar);
    OPERATION(Submit);
    OPERATION(CloseRate);
    OPERATION(Rate);
}

bool PopupRate::IsWanted() const {
    return RemoteConfigController::instance->isShowRate == 1 && !Use<Preferences>().Has("rate");
}

void PopupRate::Pop() {
    if (AdsManager::instance->countFA > mostInterstitials) return;
    GetObject().SetActive(true);
    GetTime().scale = 0;
    rateObj->SetActive(true);
    index = -1;
}

void PopupRate::OnClickStar(int j) {
    index = j;
    // Stars count from 0: choosing 2 lights stars 0, 1 and 2, and a lower second choice puts out
    // the extra ones.
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star <= j);
}

void PopupRate::Submit() {
    AudioControl::Instance->PlayButton();
    // Index 3 or 4 goes on to the review. Index 2 or less, including the -1 of no choice, closes
    // the popup if isShowLowRate is 1 and goes to the review otherwise.
    if (index > highestLowStar || RemoteConfigController::instance->isShowLowRate != 1)
        Rate();
    else
        Close();
}

void PopupRate::CloseRate() {
    AudioControl::Instance->PlayButton();
    FirebaseAnalyticsControl::Instance->LogEventRate(rateTrack::btn_quit_rate);
    Close();
}

void PopupRate::Rate() {
    FirebaseAnalyticsControl::Instance->LogEventRate(rateTrack::btn_rate);
    // Stored before the flow has answered, so IsWanted turns false even if the review then fails.
    Use<Preferences>().SetInt("rate", 1);
    RateControl::Instance->RateAndReview({*this, [this] { Close(); }});
}

void PopupRate::Close() {
    // The review flow can end after the player has closed the popup and paused the game for another reason.
    if (GetObject().IsSelfActive()) GetTime().scale = 1;
    GetObject().SetActive(false);
}

}  // namespace brakvel
