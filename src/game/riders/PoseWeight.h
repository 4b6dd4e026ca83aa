#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class RiderAnimController;
class RigConstraint;

/// Blends a constraint in while the rider holds one of certain stunt poses.
class PoseWeight : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<RiderAnimController> rider;
    Handle<RigConstraint> constraint;
    std::vector<int> skills;
};

}  // namespace brakvel
