// The garage's daily reward, and the rating prompt that takes its place on a day already rewarded.
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioControl.h"
#include "game/garage/GaraManager.h"
#include "game/localization/Localized.h"
#include "game/rating/PopupRate.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

// Paid on every day but day 1, whose sum comes from the money object's own values.
constexpr float laterDayMoney = 1400;

}  // namespace

void GaraManager::DescribeDaily(Fields& fields) {
    REQUIRED(popupDaily);
    REQUIRED(dayText);
    REQUIRED(moneyDailyText);
    REQUIRED(popupRate);
    FIELD(daytest);
    STATE(moneyDaily);
    OPERATION(ClaimDaily);
    OPERATION(ClaimX2Daily);
}

// Shifts the clock by whole days for the day count. The first date is stored unshifted, so with
// daytest at 2 the first call pays day 1 and the next one counts day 3.
LocalTime GaraManager::GetTime() const { return Use<Clock>().Now() + std::chrono::days(daytest); }

void GaraManager::TrackUserPlay() {
    auto& preferences = Use<Preferences>();
    int day = 1;
    if (const auto firstDate = ParseDate(preferences.GetString(FIRST_PLAY_DATE_KEY))) {
        // Calendar days count, not hours or visits: a first date on the 10th makes the 12th day 3,
        // even if the 11th was skipped.
        day += static_cast<int>((std::chrono::floor<std::chrono::days>(GetTime()) - *firstDate).count());
        // A clock that was set back also ends up here, since its day is not above the stored one,
        // and pays nothing.
        if (day <= preferences.GetInt(TOTAL_DAYS_PLAYED_KEY)) return OfferRating();
    } else {
        preferences.SetString(FIRST_PLAY_DATE_KEY, FormatDate(Use<Clock>().Today()));
    }
    // Stored before the popup opens, so a second call on the same day goes to the rating prompt.
    preferences.SetInt(TOTAL_DAYS_PLAYED_KEY, day);
    ShowDaily(day);
}

void GaraManager::OfferRating() {
    if (popupRate->IsWanted() && AdsManager::instance->countbackHome == 1) popupRate->Pop();
}

void GaraManager::ShowDaily(int day) {
    moneyDaily = day == 1 ? money->moneyValues.firstDayMoney : laterDayMoney;
    money->AddMoneyNoUi(moneyDaily);  // at once, so that leaving with the popup open loses nothing
    dayText->SetText(Localized("daily_day", day));
    moneyDailyText->SetText("+$" + FormatN0(moneyDaily));
    popupDaily->SetActive(true);
}

void GaraManager::ClaimDaily() { FinishDaily(moneyDaily); }

void GaraManager::ClaimX2Daily() {
    // ShowDaily has already paid once, so the ad adds one more equal sum and doubles only the
    // figure shown: 1400 more is added, and 2800 is animated.
    const auto payAgain = [this] {
        money->AddMoneyNoUi(moneyDaily);
        FinishDaily(moneyDaily * 2);
    };
    AdsManager::instance->ShowRewaredAds({*this, payAgain}, AdsPos::rwDaily);
}

void GaraManager::FinishDaily(float shownAmount) {
    money->AnimDaily(shownAmount);
    AudioControl::Instance->PlayCash();
    popupDaily->SetActive(false);
}

}  // namespace brakvel
