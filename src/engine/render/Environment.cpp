/*
 * Lists the settings of an atmosphere with their limits, derives the sun's direction from two
 * angles, and keeps live environments in the world's `Stage` in the order of their enabling.
 */
#include "engine/render/Environment.h"

#include "engine/render/Stage.h"

namespace brakvel {

BRAKVEL_COMPONENT(Environment);

void Atmosphere::Describe(Fields& fields) {
    FIELD(sunHeading);
    FIELD_IN(sunHeight, 5, 89);
    FIELD(sunColor);
    FIELD(skyLight);
    FIELD(groundLight);
    FIELD(shadows);
    FIELD(zenith);
    FIELD(horizon);
    FIELD_IN(fogStart, 0, 10000);
    FIELD_IN(fogEnd, 1, 10000);
    FIELD(outdoors);
    FIELD_IN(clouds, 0, 100);
    FIELD(cloudColor);
    FIELD_IN(mountainHeight, 0, 30);
    FIELD(mountainColor);
}

// The height is negated because a positive pitch turns the forward axis down.
Vec3 Atmosphere::TowardsSun() const { return Euler(-sunHeight, sunHeading, 0) * forwardAxis; }

void Environment::OnEnable() { Use<Stage>().environments.push_back(this); }

void Environment::OnDisable() { std::erase(Use<Stage>().environments, this); }

}  // namespace brakvel
