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
    FIELD(realTime);
    FIELD(onEnd);
    OPERATION(Play);
}

void PanelAnimation::Play() {
    startTime = Now();
    ending.Stop();
    if (loop) return;
    const auto end = [this] { onEnd.Invoke(); };
    ending = realTime ? AfterReal(Duration(), end) : After(Duration(), end);
}

float PanelAnimation::Duration() const {
    float duration = 0;
    for (const Curve* curve : {&scale, &alpha, &x, &y, &turn})
        if (!curve->keys.empty()) duration = std::max(duration, curve->keys.back().time);
    return duration;
}

void PanelAnimation::Adjust(Appearance& appearance) const {
    const double elapsed = Now() - startTime;
    const auto time = static_cast<float>(loop && Duration() > 0 ? std::fmod(elapsed, Duration()) : elapsed);
    if (!scale.keys.empty()) appearance.scale *= scale.Evaluate(time);
    if (!alpha.keys.empty()) appearance.tint.a *= alpha.Evaluate(time);
    appearance.offset += Vec2{x.Evaluate(time), y.Evaluate(time)};
    appearance.turn += turn.Evaluate(time);
}

double PanelAnimation::Now() const { return realTime ? GetTime().realNow : GetTime().now; }

}  // namespace brakvel
