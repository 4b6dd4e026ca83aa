#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

class Slider;

/// Springs a slider back to its centre, and smooths its position into an axis.
class SliderLerp : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnPointerDown(const Pointer&) override { isDown = true; }
    void OnPointerUp(const Pointer&) override { isDown = false; }

    Handle<Slider> slide;
    float lerpSpeed = 5;    ///< a second
    float Value = 0;        ///< -1..1, smoothed
    float targetValue = 0;  ///< -1..1
    bool isDown = false;
};

}  // namespace brakvel
