#pragma once

#include "engine/ui/UiComponent.h"

namespace brakvel {

/// Plays curves over real seconds on its object and all below it, from the start each time it is enabled.
/// It lasts to the last key of any curve, and then holds that look.
class PanelAnimation : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Play(); }
    void OnDisable() override { ending.Stop(); }
    void Adjust(Appearance& appearance) const override;

    void Play();
    float Duration() const;

    Curve scale, alpha;
    Curve x, y;  ///< canvas units
    Curve turn;  ///< degrees, anticlockwise
    bool loop = false;
    Event onEnd;  ///< never raised by a loop

private:
    double startTime = 0;
    Task ending;
};

}  // namespace brakvel
