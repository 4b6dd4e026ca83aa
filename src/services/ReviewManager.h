#pragma once

#include <optional>

#include "services/Callback.h"

namespace brakvel {

/// Permission for one launch of the review flow.
struct PlayReviewInfo {
    int ticket = 0;
};

/// The store's review dialog inside the app. What the player does in it stays unknown.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    /// Answers with nothing on an error.
    virtual void RequestReviewFlow(Callback<std::optional<PlayReviewInfo>> done) = 0;
    /// Answers, once the flow is over, whether it ran without an error.
    virtual void LaunchReviewFlow(PlayReviewInfo info, Callback<bool> done) = 0;
};

}  // namespace brakvel
