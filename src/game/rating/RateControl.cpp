/*
 * Requests a review info at start, so that a later launch need not wait for it, and falls back on
 * the store page when the review cannot run. RateAndReview starts LaunchReview, which uses the
 * stored info or awaits a forced InitReview. Both routines look once a frame for an answer that a
 * service callback puts in shared storage.
 */
#include "game/rating/RateControl.h"

#include "services/StorePage.h"

namespace brakvel {

BRAKVEL_COMPONENT(RateControl);

namespace {

/// Where a routine finds a service's answer. The callback shares it, since the routine may be stopped first.
template <class Result>
class Answer {
public:
    Callback<Result> Receiver(Tracked& owner) const {
        return {owner, [slot = slot](Result result) { slot->emplace(std::move(result)); }};
    }
    bool HasCome() const { return slot->has_value(); }
    // Needs HasCome to be true first: the second dereference reads the optional, which is empty
    // until then.
    const Result& Get() const { return **slot; }

private:
    std::shared_ptr<std::optional<Result>> slot = std::make_shared<std::optional<Result>>();
};

}  // namespace

void RateControl::OnCreate() {
    GetObject().Root().MakePersistent();
    Instance = this;
}

void RateControl::OnStart() { _requestRoutine = Start(InitReview(false)); }

void RateControl::RateAndReview(Callback<> action) { Start(LaunchReview(std::move(action))); }

Routine RateControl::LaunchReview(Callback<> action) {
    if (!_playReviewInfo) {
        // The request from the start may still be waiting, and it was made without force. It is
        // stopped so that only the new one can store an info or open the store page.
        _requestRoutine.Stop();
        co_await InitReview(true);
    }
    if (_playReviewInfo) {
        const Answer<bool> launched;
        _reviewManager->LaunchReviewFlow(*_playReviewInfo, launched.Receiver(*this));
        while (!launched.HasCome()) co_await NextFrame();
        // One info serves one launch; the next call finds none and requests another.
        _playReviewInfo.reset();
        if (!launched.Get()) DirectlyOpen();
    }
    // Also reached after a failed request, when InitReview has already opened the store page, so
    // the caller is not left waiting.
    action();
}

Routine RateControl::InitReview(bool force) {
    if (!_reviewManager) _reviewManager = &Use<ReviewManager>();
    const Answer<std::optional<PlayReviewInfo>> info;
    _reviewManager->RequestReviewFlow(info.Receiver(*this));
    while (!info.HasCome()) co_await NextFrame();
    if (info.Get())
        _playReviewInfo = info.Get();
    else if (force)
        DirectlyOpen();
}

void RateControl::DirectlyOpen() { Use<StorePage>().Open("market://details?id=brakvel.ride.game"); }

}  // namespace brakvel
