/*
 * The rotation is rebuilt each frame with roll 0 and the parent's pitch less 5 degrees: a parent
 * at 10 gives 5, and no parent gives -5.
 */
#include "game/world/BalancePoint.h"

namespace brakvel {

namespace {
constexpr float pitchOffset = -5;  // degrees
}

BRAKVEL_COMPONENT(BalancePoint);

void BalancePoint::OnFrame() {
    const Object* parent = GetObject().Parent();
    const Vec3 angles = parent ? parent->EulerAngles() : Vec3{0};
    GetObject().SetRotation(Euler(angles.x + pitchOffset, angles.y, 0));
}

}  // namespace brakvel
