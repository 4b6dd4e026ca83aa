/*
 * While enabled, a routine flips the first light every half second and gives the second the
 * opposite state. Disabling stops it and puts both out, so the next start lights the first.
 */
#include "game/world/SwitchLight.h"

namespace brakvel {

BRAKVEL_COMPONENT(SwitchLight);

void SwitchLight::Describe(Fields& fields) {
    REQUIRED(light1);
    REQUIRED(light2);
}

void SwitchLight::OnEnable() { blinking = Start(Blink()); }

void SwitchLight::OnDisable() {
    blinking.Stop();
    if (light1) light1->SetActive(false);
    if (light2) light2->SetActive(false);
}

Routine SwitchLight::Blink() {
    while (GetObject().IsActive()) {
        light1->SetActive(!light1->IsSelfActive());
        // This reads the first light after its flip, so exactly one of the two is switched on.
        light2->SetActive(!light1->IsSelfActive());
        co_await Seconds(0.5f);
    }
}

}  // namespace brakvel
