#pragma once

#include <span>

#include "engine/physics/Bullet.h"

namespace brakvel {

/// A constraint that remembers the impulse of each of its rows from one sub-step to the next.
class RememberingConstraint : public btTypedConstraint {
public:
    using btTypedConstraint::btTypedConstraint;
    virtual std::span<float> Impulses() = 0;
};

/// Bullet's solver, with two changes for joints, which must all be RememberingConstraints.
/// A row's `cfm` is a true softness: Bullet leaves it out of the row's mass, so soft rows would diverge.
/// And a row starts from its last impulse: else a heavy frame on light wheels takes several times the iterations.
class RowSolver : public btSequentialImpulseConstraintSolver {
    void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;

    template <class Visit>
    void ForEachRow(Visit visit);
    void StartFrom(btSolverConstraint& row, float impulse);
};

}  // namespace brakvel
