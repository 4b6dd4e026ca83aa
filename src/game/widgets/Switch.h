#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

class Image;
class ToggleSwitch;

/// An on/off switch that flips as soon as it is pressed.
class Switch : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const Pointer&) override { SetIsOn(!_isOn); }
    bool ActsWhileHeld() const override { return false; }
    std::vector<std::string> Actions() const override { return (_isOn ? offEvent : onEvent).Actions(); }

    bool IsOn() const { return _isOn; }
    /// Raises the new state's event.
    void SetIsOn(bool on);
    /// Shows the state with a click, and raises nothing.
    void SetUi(bool on);

    Handle<Image> onImg, offImg;
    Handle<ToggleSwitch> knob;  ///< slides along with the state
    Event onEvent, offEvent;

private:
    void Show(bool on);

    bool _isOn = false;
};

}  // namespace brakvel
