#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

class Image;
class UiRect;

/// A fill image with a handle: the volume slider, and the loading and chase bars.
class SliderPro : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    /// Also after a tap, which moves the value just as a drag does.
    void OnPointerUp(const Pointer&) override { actOnUp.Invoke(); }
    bool AcceptsPointer() const override { return interactable; }
    bool TakesDrags() const override { return true; }
    bool ActsWhileHeld() const override { return false; }
    std::vector<std::string> Actions() const override { return actOnUp.Actions(); }

    float Value() const { return _value; }
    /// Clamped to 0..1.
    void SetValue(float value);

    brakvel::Handle<UiRect> Handle;  ///< anchored at the left of the fill
    brakvel::Handle<Image> Fill;
    Event actOnUp;
    bool interactable = true;  ///< false for a bar that only shows progress

private:
    float _value = 0;
    brakvel::Handle<UiRect> _rectTransform;
};

}  // namespace brakvel
