/*
 * Draws one moment of a full-screen ad from the time it is given, and keeps no clock of its own.
 * TestAdPlayer calls Show repeatedly while the ad is open, and hears of Leave through the signal.
 */
#include "services/local/TestAdCard.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/local/TestAdServer.h"

namespace brakvel {

BRAKVEL_COMPONENT(TestAdCard);

void TestAdCard::Describe(Fields& fields) {
    REQUIRED(caption);
    REQUIRED(countdown);
    REQUIRED(progress);
    REQUIRED(tick);
    REQUIRED(closeButton);
    REQUIRED(rewardPending);
    REQUIRED(rewardEarned);
    REQUIRED(noReward);
    OPERATION(Leave);
}

void TestAdCard::Show(const TestAd& ad, float secondsLeft, float duration) {
    caption->SetText(Format("{} · {} · {}", ad.network, NameOf(ad.format), ad.unit));
    // Rounded up, so 4.2 seconds left read as 5, and 0 is not reached before the end.
    countdown->SetText(FormatF0(std::ceil(secondsLeft)));
    countdown->GetObject().SetActive(secondsLeft > 0);
    // The player clamps the time at exactly 0, so this comparison is met.
    tick->SetActive(secondsLeft == 0);
    // With 2 of 5 seconds left the bar stands at 1 - 0.4 = 0.6.
    progress->fillAmount = 1 - secondsLeft / duration;

    const bool isRewarded = ad.format == AdFormat::rewarded;
    const bool isPending = isRewarded && secondsLeft > 0;
    rewardPending->SetActive(isPending);
    rewardEarned->SetActive(isRewarded && !isPending);
    noReward->SetActive(!isRewarded);
    // Only a rewarded ad holds the close button back until its time has run out.
    closeButton->SetActive(!isPending);
    GetObject().SetActive(true);
}

}  // namespace brakvel
