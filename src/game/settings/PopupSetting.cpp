/*
 * Connects the popup's switches and slider to `AudioControl`, which holds the real sound, music
 * and volume state. The popup keeps no copy: enabling it loads the widgets from that state, and
 * the turn and slider operations write back to it.
 */
#include "game/settings/PopupSetting.h"

#include "game/audio/AudioControl.h"
#include "game/widgets/ScreenCues.h"
#include "game/widgets/SliderPro.h"
#include "game/widgets/Switch.h"

namespace brakvel {

BRAKVEL_COMPONENT(PopupSetting);

void PopupSetting::Describe(Fields& fields) {
    REQUIRED(fx);
    REQUIRED(music);
    REQUIRED(slider);
    OPERATION(Open);
    OPERATION(Close);
    OPERATION(TurnMusic);
    OPERATION(TurnFx);
    OPERATION(UpdateSliderValue);
}

void PopupSetting::Open() {
    PlayClick();
    GetObject().SetActive(true);
    RequestInterstitial(AdsPos::btnSetting);
}

void PopupSetting::Close() {
    PlayClick();
    GetObject().SetActive(false);
    RequestInterstitial(AdsPos::btnCloseSetting);
}

void PopupSetting::TurnMusic(bool isOn) { AudioControl::Instance->TurnMusic(isOn); }

void PopupSetting::TurnFx(bool isOn) { AudioControl::Instance->TurnSound(isOn); }

void PopupSetting::UpdateSliderValue() { AudioControl::Instance->SetVolume(slider->Value()); }

void PopupSetting::SetUi() {
    const AudioControl& audio = *AudioControl::Instance;
    // `SetUi` leaves out the switch's own on and off events, which `SetIsOn` would invoke.
    fx->SetUi(audio.soundOn);
    music->SetUi(audio.musicOn);
    slider->SetValue(audio.volume);
}

}  // namespace brakvel
