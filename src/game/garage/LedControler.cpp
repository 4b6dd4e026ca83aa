/*
 * On each physics step, turns against the parent's roll, so a bike at 20 degrees gives -20 here.
 * In the garage, or without a parent, the rotation is left alone.
 */
#include "game/garage/LedControler.h"

namespace brakvel {
namespace {

constexpr int garageBuildIndex = 1;

}  // namespace

BRAKVEL_COMPONENT(LedControler);

void LedControler::OnStart() { inGarage = GetWorld().scenes.ActiveIndex() == garageBuildIndex; }

void LedControler::OnPhysicsStep() {
    const Object* bike = GetObject().Parent();
    if (bike && !inGarage) GetObject().SetLocalRotation(Euler(0, 0, -bike->EulerAngles().z));
}

}  // namespace brakvel
