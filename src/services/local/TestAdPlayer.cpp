/*
 * Play accepts a showing or refuses it, Open puts the card on screen, Run counts the time down,
 * and Close works out the reward. The mailbox carries the outcomes to the caller, except for
 * `opened`, which is called directly, just before the game is covered.
 */
#include "services/local/TestAdPlayer.h"

#include "engine/input/Presence.h"
#include "services/local/TestAdCard.h"

namespace brakvel {

void TestAdPlayer::Play(Showing showing) {
    const auto fail = [&](AdFailure failure) { Later([failure, failed = showing.failed] { failed(failure); }); };
    if (current) return fail({"FullscreenAdAlreadyShowing", "another ad is on screen"});
    if (!world.Use<TestAdServer>().Shows(showing.ad)) return fail({"AdDisplayFailed", "the ad could not be drawn"});
    // Stored before Open runs, so another Play in between is refused as well.
    current = std::move(showing);
    Later([this] { Open(); });
}

void TestAdPlayer::Run(Phase phase) {
    if (phase != Phase::present || !isOpen) return;
    // The clock is moved on even when no input is taken, so time spent away is dropped and not
    // taken off in one go afterwards.
    const auto elapsed = static_cast<float>(world.time.realNow - std::exchange(lastTime, world.time.realNow));
    if (world.Use<Presence>().TakesInput()) secondsLeft = std::max(secondsLeft - elapsed, 0.f);
    card->Show(current->ad, secondsLeft, duration);
}

void TestAdPlayer::Open() {
    if (!card) {
        card = MakeScreen("ui/local/testAd").Get<TestAdCard>();
        card->onLeave.Listen(*this, [this] { Close(); });
    }
    isOpen = true;
    secondsLeft = duration = Settings().ads.duration;
    lastTime = world.time.realNow;
    world.Use<TestAdServer>().RecordAd("impression", current->ad);
    current->opened();
    world.Use<Presence>().Cover();
}

void TestAdPlayer::Close() {
    // A second Leave finds nothing open and stops here, before `current` is dereferenced.
    if (!std::exchange(isOpen, false)) return;
    const Showing ended = *std::exchange(current, {});
    // Run clamps at exactly 0, so leaving with 0.1 seconds to go earns nothing.
    const bool earnedReward = ended.ad.format == AdFormat::rewarded && secondsLeft == 0;
    card->GetObject().SetActive(false);
    // The mailbox holds this for a later frame in which the app is not paused, so it arrives after
    // the Uncover below.
    Later([ended, earnedReward] { ended.closed(earnedReward); });
    world.Use<Presence>().Uncover();
}

}  // namespace brakvel
