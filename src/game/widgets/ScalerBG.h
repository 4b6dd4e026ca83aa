#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Makes the image on its object, a 16:9 background, cover the screen without distortion.
class ScalerBG : public Component {
public:
    void Validate(const Json& data) override;
    void OnStart() override { Fit(); }
    /// A window can be resized.
    void OnFrame() override;

private:
    void Fit();

    Vec2 fittedScreen{0};
};

}  // namespace brakvel
