#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// The light and the air of a place. The defaults are those of a bright day.
struct Atmosphere {
    void Describe(Fields& fields);
    /// Unit vector.
    Vec3 TowardsSun() const;
    bool operator==(const Atmosphere&) const = default;

    float sunHeading = 105;  ///< degrees from +z towards +x
    float sunHeight = 48;    ///< degrees above the horizon
    Color sunColor{0.9f, 0.83f, 0.65f};
    Color skyLight{0.65f, 0.71f, 0.86f};     ///< what reaches a shaded face that looks up
    Color groundLight{0.72f, 0.67f, 0.63f};  ///< and one that looks down
    bool shadows = true;

    Color zenith{0.16f, 0.48f, 0.93f};
    Color horizon{0.78f, 0.9f, 0.98f};  ///< also the colour of the fog
    float fogStart = 50;                ///< metres
    float fogEnd = 340;                 ///< nothing is drawn beyond it

    bool outdoors = true;  ///< shows the sun, the clouds and the mountains
    int clouds = 22;
    Color cloudColor = white;
    float mountainHeight = 5;  ///< degrees that the skyline rises above the horizon; 0 for open sea
    Color mountainColor{0.47f, 0.66f, 0.84f};
};

/// Gives the scene its atmosphere while it is live.
class Environment : public Component {
public:
    void Describe(Fields& fields) override { atmosphere.Describe(fields); }
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere atmosphere;
};

}  // namespace brakvel
