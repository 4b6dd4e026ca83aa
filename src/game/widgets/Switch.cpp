/*
 * Shows an on/off state with two images and a knob. `SetIsOn` also invokes the matching event,
 * while `SetUi` only displays a state held elsewhere.
 */
#include "game/widgets/Switch.h"

#include "engine/ui/Image.h"
#include "game/widgets/ScreenCues.h"
#include "game/widgets/ToggleSwitch.h"

namespace brakvel {

BRAKVEL_COMPONENT(Switch);

void Switch::Describe(Fields& fields) {
    FIELD(_isOn);
    fields.State("IsOn", _isOn);
    FIELD(onImg);
    FIELD(offImg);
    FIELD(knob);
    FIELD(onEvent);
    FIELD(offEvent);
}

void Switch::SetIsOn(bool on) {
    // The state is stored before the event runs, so a listener already sees the new value.
    Show(on);
    if (knob) knob->ToggleByGroupManager(on);
    (on ? onEvent : offEvent).Invoke();
}

void Switch::SetUi(bool on) {
    Show(on);
    if (knob) knob->SetState(on);
}

void Switch::Show(bool on) {
    PlayClick();
    _isOn = on;
    if (onImg) onImg->GetObject().SetActive(on);
    if (offImg) offImg->GetObject().SetActive(!on);
}

}  // namespace brakvel
