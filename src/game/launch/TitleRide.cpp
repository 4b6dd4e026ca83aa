#include <cmath>

#include "engine/scene/Component.h"

namespace brakvel {

/// The endless wheelie behind the title: the bike stays where it is and rocks, while the road slides by under it.
class TitleRide : public Component {
public:
    void Describe(Fields& fields) override {
        REQUIRED(road);
        FIELD_IN(roadPeriod, 1, 1000);
        FIELD(speed);
        REQUIRED(rearAxle);
        REQUIRED(pitch);
    }

    void OnFrame() override {
        const auto time = static_cast<float>(GetTime().now);
        road->SetLocalPosition(-forwardAxis * std::fmod(time * speed, roadPeriod));
        rearAxle->SetLocalRotation(AngleAxis(-pitch.Evaluate(std::fmod(time, pitch.keys.back().time)), rightAxis));
    }

private:
    Handle<Object> road;
    float roadPeriod = 1;  ///< metres after which the road looks the same again
    float speed = 0;       ///< metres a second
    Handle<Object> rearAxle;
    Curve pitch;  ///< degrees over seconds, repeated
};

BRAKVEL_COMPONENT(TitleRide);

}  // namespace brakvel
