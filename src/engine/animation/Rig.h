#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class RigConstraint;

/// Applies the constraints on and below its object in the order of the tree, for the Animator that lists it.
class Rig : public Component {
public:
    void Describe(Fields& fields) override;
    void Apply(const Object& body, float deltaTime);

    float weight = 1;  ///< times each constraint's own; counts as 0..1

private:
    std::vector<Handle<RigConstraint>> constraints;  ///< gathered at the first use
};

}  // namespace brakvel
