/*
 * Raises its object once, on creation, by the ground's height: y 2 over ground at 5 becomes 7.
 */
#include "engine/landscape/Grounded.h"

#include "engine/landscape/Landscape.h"

namespace brakvel {

BRAKVEL_COMPONENT(Grounded);

void Grounded::OnCreate() {
    const Vec3 position = GetObject().Position();
    GetObject().SetPosition(position + upAxis * Landscape::Of(*this).HeightAt(InPlan(position)));
}

}  // namespace brakvel
