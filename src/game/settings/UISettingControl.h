#pragma once

#include "game/settings/StripSelector.h"

namespace brakvel {

/// Chooses the steering: 0 tilt, 1 buttons.
class UISettingControl : public StripSelector {
public:
    /// Whether the stored choice is the buttons.
    static bool SteersByButtons(World& world);

protected:
    int ItemCount() const override { return 2; }
    float StripX(int index) const override;
    int CurrentChoice() const override { return SteersByButtons(GetWorld()) ? 1 : 0; }
    void Choose(int index) override;
};

}  // namespace brakvel
