#pragma once

#include "engine/ui/Control.h"

namespace brakvel {

class UiRect;

/// A value of 0..1 that follows a finger from the left of its rectangle to the right.
class Slider : public Control {
public:
    Slider() { transition = Transition::tint; }
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }

    float Value() const { return value; }
    void SetValue(float newValue);

    Handle<UiRect> handle;  ///< anchored at the value's fraction of its parent's width

private:
    void Show();

    float value = 0;
};

}  // namespace brakvel
