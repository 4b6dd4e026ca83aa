#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/GoalLimb.h"
#include "engine/scene/Component.h"

namespace brakvel {

class IkListener;
class Rig;

enum class IkLimb { leftHand, rightHand, leftFoot, rightFoot };

/// Poses a skeleton each frame: the clip of its present state, then its rigs in turn, then the goals of the IK pass.
/// While it is disabled the last pose stays.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// These throw ContentError for a name that the graph lacks.
    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    void Play(const std::string& stateName);
    /// Starts its state again, fading in from however the bones have been put meanwhile.
    void FadeInFromPresentPose(float seconds);
    const std::string& CurrentClip() const;

    /// For the IK pass; they last one frame.
    void SetGoal(IkLimb limb, const Vec3& position, const Quat& rotation, float weight);
    void SetHint(IkLimb limb, const Vec3& position, float weight);

    /// The frame's work, as the Animation system calls it.
    void Advance(float deltaTime);

    Asset<StateGraph> graph;
    Handle<Object> skeleton;  ///< it and all below it are the bones
    std::vector<Handle<Rig>> rigs;
    std::vector<Handle<Object>> limbTips;  ///< the hands and feet in the order of IkLimb, or none for no IK pass
    float goalGlideTime = 0.2f;            ///< seconds in which a limb moves to another goal or lets one go

private:
    void Enter(size_t next, float fade);
    bool Holds(const StateGraph::Transition& transition) const;
    void ApplyClipAndRigs(float deltaTime);
    void RunIkPass(float deltaTime);

    ClipPlayer player;
    std::vector<float> parameters;
    size_t state = 0;
    float stateTime = 0;  ///< seconds
    std::array<GoalLimb, 4> limbs;
    std::vector<std::pair<Handle<Component>, IkListener*>> listeners;
};

}  // namespace brakvel
