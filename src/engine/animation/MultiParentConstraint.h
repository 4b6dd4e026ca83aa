#pragma once

#include "engine/animation/RigConstraint.h"

namespace brakvel {

/// Puts an object at the weighted mean of its sources.
class MultiParentConstraint : public RigConstraint {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void Apply(const RigPass& pass) override;

    Handle<Object> constrained;  ///< when left empty, its own object
    std::vector<ConstraintSource> sources;
    float rotationWeight = 1;  ///< 0 takes their position alone
};

}  // namespace brakvel
