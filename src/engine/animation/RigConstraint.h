#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

struct RigPass {
    const Object& body;  ///< the animator's object
    float weight;        ///< above 0, up to 1
    float deltaTime;
};

/// An object that a constraint goes by, and its share among several. In content: its name, or `[name, weight]`.
struct ConstraintSource {
    Handle<Object> object;
    float weight = 1;
};
void ReadValue(ConstraintSource& source, const Json& data, Loader& loader);
Json WriteValue(const ConstraintSource& source);

/// One rule of a Rig.
class RigConstraint : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Apply(const RigPass& pass) = 0;

    float weight = 1;  ///< counts as 0..1
    float lag = 0;     ///< seconds by which it trails a target that moves on the body, so that a jump becomes a move

protected:
    /// The weighted mean of their world poses.
    static Pose MeanPose(const std::vector<ConstraintSource>& sources);
    /// Call it once in each pass.
    Pose Lagged(const Pose& target, const RigPass& pass);

private:
    std::optional<Pose> trailing;  ///< in the body's space
};

}  // namespace brakvel
