#pragma once

#include <optional>

#include "services/local/TestAdServer.h"

namespace brakvel {

class TestAdCard;

/// Plays one full-screen test ad at a time, with the app paused behind it.
class TestAdPlayer : public System, private LocalProvider {
public:
    struct Showing {
        TestAd ad;
        std::function<void()> opened;                   ///< just before the app is paused
        std::function<void(bool earnedReward)> closed;  ///< after it has resumed
        std::function<void(const AdFailure&)> failed;   ///< in place of the other two
    };

    using LocalProvider::LocalProvider;

    void Play(Showing showing);
    void Run(Phase phase) override;

private:
    void Open();
    void Close();

    std::optional<Showing> current;
    Handle<TestAdCard> card;
    bool isOpen = false;
    float duration = 0;
    float secondsLeft = 0;
    double lastTime = 0;  ///< real time
};

}  // namespace brakvel
