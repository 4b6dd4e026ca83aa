#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ReviewManager.h"

namespace brakvel {

/// Runs the store's review flow, with the store page as the fallback.
class RateControl : public Component {
public:
    inline static Handle<RateControl> Instance;

    void OnCreate() override;
    void OnStart() override;

    void RateAndReview(Callback<> action);
    /// `action` runs at the end, however the flow went.
    Routine LaunchReview(Callback<> action);
    /// Asks for the review info. With `force`, a failure opens the store page.
    Routine InitReview(bool force);
    void DirectlyOpen();

private:
    ReviewManager* _reviewManager = nullptr;
    std::optional<PlayReviewInfo> _playReviewInfo;
    Task _requestRoutine;
};

}  // namespace brakvel
