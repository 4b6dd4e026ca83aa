/*
 * Samples five curves against the real clock and folds the results into the appearance it is
 * handed. Play marks the start and, unless looping, arms a task that raises onEnd after the
 * longest curve. Adjust derives the look from the elapsed time alone, so nothing is advanced from
 * frame to frame.
 */
#include "engine/ui/PanelAnimation.h"

namespace brakvel {

BRAKVEL_COMPONENT(PanelAnimation);

void PanelAnimation::Describe(Fields& fields) {
    FIELD(scale);
    FIELD(alpha);
    FIELD(x);
    FIELD(y);
    FIELD(turn);
    FIELD(loop);
    FIELD(onEnd);
    OPERATION(Play);
}

void PanelAnimation::Play() {
    startTime = GetTime().realNow;
    // Ends the wait of an earlier run, which would otherwise still raise onEnd after a replay.
    ending.Stop();
    if (!loop) ending = AfterReal(Duration(), [this] { onEnd.Invoke(); });
}

float PanelAnimation::Duration() const {
    float duration = 0;
    for (const Curve* curve : {&scale, &alpha, &x, &y, &turn})
        if (!curve->keys.empty()) duration = std::max(duration, curve->keys.back().time);
    return duration;
}

void PanelAnimation::Adjust(Appearance& appearance) const {
    const double elapsed = GetTime().realNow - startTime;
    // With a last key at 2, a loop turns an elapsed 5 into 1. The check on Duration keeps fmod
    // from a zero divisor, which gives NaN.
    const auto time = static_cast<float>(loop && Duration() > 0 ? std::fmod(elapsed, Duration()) : elapsed);
    if (!scale.keys.empty()) appearance.scale *= scale.Evaluate(time);
    if (!alpha.keys.empty()) appearance.tint.a *= alpha.Evaluate(time);
    appearance.offset += Vec2{x.Evaluate(time), y.Evaluate(time)};
    appearance.turn += turn.Evaluate(time);
}

}  // namespace brakvel
