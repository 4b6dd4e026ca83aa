#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// The camera rig's look target. It carries a point ahead of it that slides into the turn.
class FollowPlayerRotation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;
    void SetTartget(Object* t) { target = t; }
    /// Takes the steering, -1..1, once a frame.
    void InputF(float horizonInput);

    Handle<Object> target;
    Handle<Object> targetLookF;
    float smoothSpeed = 10;  ///< share of the gap closed per second
    float amount = 2;        ///< metres sideways at full steering
};

}  // namespace brakvel
