#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class SliderPro;
class Switch;

/// The settings popup of the HUD and the garage.
class PopupSetting : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetUi(); }

    void Open();
    void Close();
    void TurnMusic(bool isOn);
    void TurnFx(bool isOn);
    /// Applies the slider's value as the volume.
    void UpdateSliderValue();

    Handle<Switch> fx, music;
    Handle<SliderPro> slider;

private:
    void SetUi();
};

}  // namespace brakvel
