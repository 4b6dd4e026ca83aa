#pragma once

#include <array>

#include "engine/animation/RigConstraint.h"

namespace brakvel {

/// Leans and twists a torso just enough to bring two targets within reach of its arms.
class LeanConstraint : public RigConstraint {
public:
    void Describe(Fields& fields) override;
    void Apply(const RigPass& pass) override;

    Handle<Object> waist;                              ///< the bone that leans
    Handle<Object> chest;                              ///< the bone that twists
    std::array<Handle<Object>, 2> shoulders, targets;  ///< left, right
    float reach = 0.5f;  ///< metres allowed from between the shoulders to between the targets
    float twist = 0.5f;  ///< how far the shoulders turn with the line of the targets, 0..1

private:
    void Lean(const Vec3& between, float share) const;
};

}  // namespace brakvel
