#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class Camera;
class UiRect;

/// Turns the garage's camera so that the stand is seen at the place that the interface leaves free for it.
class StandCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    Handle<Camera> camera;
    Handle<Object> subject;
    Handle<UiRect> picture;    ///< anchored at the middle of the canvas
    float smoothTime = 0.15f;  ///< seconds

private:
    std::optional<Vec3> place;  ///< canvas units from the middle of the screen
    Vec3 velocity{0};
};

}  // namespace brakvel
