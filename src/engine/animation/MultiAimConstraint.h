#pragma once

#include "engine/animation/RigConstraint.h"

namespace brakvel {

/// Turns an object's forward axis to the weighted mean of its sources, upright on the body.
class MultiAimConstraint : public RigConstraint {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void Apply(const RigPass& pass) override;

    Handle<Object> constrained;
    std::vector<ConstraintSource> sources;
    float levelling = 0;  ///< the most degrees of the body's pitch that it makes up for, as eyes keep to the horizon
};

}  // namespace brakvel
