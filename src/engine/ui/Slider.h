#pragma once

#include "engine/ui/Control.h"

namespace brakvel {

class Image;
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
    std::vector<std::string> Actions() const override { return onChange.Actions(); }

    float Value() const { return value; }
    void SetValue(float newValue);

    Handle<Image> fill;
    Handle<UiRect> handle;  ///< anchored at the value's fraction of its parent's width
    Event onChange;         ///< with the new value

private:
    void Show();

    float value = 0;
};

}  // namespace brakvel
