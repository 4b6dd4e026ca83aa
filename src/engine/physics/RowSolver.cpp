/*
 * Adds two passes over the joint rows to Bullet's solving of a group of constraints. When
 * `convertJoints` has let Bullet build the rows, each is softened and given its remembered
 * impulse; when the iterations are over, `solveGroupCacheFriendlyFinish` writes the impulses back
 * for the next time.
 */
#include "engine/physics/RowSolver.h"

namespace brakvel {
namespace {

// Bullet has already multiplied `m_rhs` by the inverse diagonal, so both shrink by one share. With
// a `cfm` of 0.5 and an inverse of 2, the share is 0.5 and the inverse becomes 1. The last line
// must use the new inverse.
void Soften(btSolverConstraint& row) {
    const float share = 1 / (1 + row.m_cfm * row.m_jacDiagABInv);
    row.m_jacDiagABInv *= share;
    row.m_rhs *= share;
    row.m_cfm *= row.m_jacDiagABInv;
}

}  // namespace

// The rows of a constraint lie together, in their own order.
template <class Visit>
void RowSolver::ForEachRow(Visit visit) {
    // `index` moves on only through the inner loop, so `Impulses()` must give exactly one entry
    // for each row.
    btConstraintArray& rows = m_tmpSolverNonContactConstraintPool;
    for (int index = 0; index < rows.size();) {
        auto* constraint = static_cast<btTypedConstraint*>(rows[index].m_originalContactPoint);
        for (float& impulse : static_cast<RememberingConstraint*>(constraint)->Impulses())
            visit(rows[index++], impulse);
    }
}

void RowSolver::convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertJoints(constraints, count, info);
    ForEachRow([&](btSolverConstraint& row, float last) {
        Soften(row);
        // The limits may have changed since the impulse was kept, so it is clamped to those of
        // now.
        StartFrom(row, Clamp(last * info.m_warmstartingFactor, row.m_lowerLimit, row.m_upperLimit));
    });
}

void RowSolver::StartFrom(btSolverConstraint& row, float impulse) {
    btSolverBody &a = m_tmpSolverBodyPool[row.m_solverBodyIdA], &b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
    // The total and the velocities of both bodies must change together, since the iterations only
    // add differences to them.
    row.m_appliedImpulse = impulse;
    a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
    b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
}

btScalar RowSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                  const btContactSolverInfo& info) {
    // This goes first, as Bullet empties the row pool while it finishes.
    ForEachRow([](const btSolverConstraint& row, float& kept) { kept = row.m_appliedImpulse; });
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

}  // namespace brakvel
