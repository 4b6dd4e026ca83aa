/*
 * Starts the particles on contact, leaves them alone while they play because the stay event
 * repeats, and stops them when the contact ends.
 */
#include "game/run/DetectDirt.h"

#include "engine/render/ParticleSystem.h"

namespace brakvel {

BRAKVEL_COMPONENT(DetectDirt);

void DetectDirt::Describe(Fields& fields) { REQUIRED(_particleSystem); }

void DetectDirt::OnTriggerStay(const Touch&) {
    if (_particleSystem->IsPlaying()) return;
    _particleSystem->GetObject().SetActive(true);
    _particleSystem->Play();
}

void DetectDirt::OnTriggerExit(const Touch&) { _particleSystem->Stop(); }

void DetectDirt::OnReset() { _particleSystem->GetObject().SetActive(false); }

}  // namespace brakvel
