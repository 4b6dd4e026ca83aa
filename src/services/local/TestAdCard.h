#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class Image;
class Text;
struct TestAd;

/// The picture of a full-screen test ad. TestAdPlayer runs it, as no component runs while the app is paused.
class TestAdCard : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const TestAd& ad, float secondsLeft, float duration);
    void Leave() { onLeave.Raise(); }

    Signal<> onLeave;

private:
    Handle<Text> caption;
    Handle<Text> countdown;
    Handle<Image> progress;
    Handle<Object> tick;  ///< in place of the countdown once it has run out
    Handle<Object> closeButton;
    Handle<Object> rewardPending;  ///< with the button that leaves early
    Handle<Object> rewardEarned;
    Handle<Object> noReward;
};

}  // namespace brakvel
