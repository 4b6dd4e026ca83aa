/*
 * Runs a state graph over a skeleton. OnCreate binds the clips and collects limbs and listeners;
 * while the component is enabled, the Animation system then calls Advance, which takes at most one
 * transition, has the ClipPlayer write the clip's pose, lets the rigs alter it and ends with the
 * IK pass. Play, FadeInFromPresentPose and the transitions change state through Enter, which
 * restarts the state's time and begins a fade.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/animation/IkListener.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Guard.h"

namespace brakvel {
namespace {

constexpr float playFade = 0.1f;  ///< seconds

}  // namespace

BRAKVEL_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    REQUIRED(graph);
    REQUIRED(skeleton);
    FIELD(rigs);
    FIELD(limbTips);
    FIELD_IN(goalGlideTime, 0, 10);
    STATE(parameters);
    STATE(stateTime);
    OPERATION(Play);
}

void Animator::Validate(const Json& data) {
    if (!limbTips.empty() && limbTips.size() != limbs.size()) data.Fail("limbTips lists both hands, then both feet");
    for (const Handle<Object>& tip : limbTips)
        if (!Limb::CanEndAt(*tip)) data.Fail("a limb's tip needs two bones above it");
}

void Animator::OnCreate() {
    player.Bind(*graph, *skeleton, GetObject());
    for (const StateGraph::Parameter& parameter : graph->parameters) parameters.push_back(parameter.initial);
    for (size_t index = 0; index < limbTips.size(); ++index) {
        // Elbows bend backward and knees forward, so the bending side follows from the tip's place
        // in IkLimb's order.
        const bool isLeg = static_cast<IkLimb>(index) >= IkLimb::leftFoot;
        limbs[index] = GoalLimb(Limb(*limbTips[index], isLeg ? forwardAxis : -forwardAxis));
    }
    // The handle is kept beside the raw listener pointer to tell, in RunIkPass, whether the
    // component still exists.
    for (const auto& component : GetObject().Components())
        if (auto* listener = dynamic_cast<IkListener*>(component.get())) listeners.emplace_back(*component, listener);
    // Posed at once, so that it is never seen or pictured at rest.
    if (IsEnabled()) ApplyClipAndRigs(0);
}

void Animator::OnEnable() { Use<Animation>().Add(*this); }

void Animator::OnDisable() { Use<Animation>().Remove(*this); }

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters.at(graph->ParameterNamed(parameter)) = value;
}

void Animator::Play(const std::string& stateName) { Enter(graph->StateNamed(stateName), playFade); }

void Animator::FadeInFromPresentPose(float seconds) {
    // Must come before Enter, whose BeginFade copies the player's last pose as the start of the
    // fade.
    player.AdoptPresentPose();
    Enter(state, seconds);
}

const std::string& Animator::CurrentClip() const { return graph->clips[graph->states[state].clip].name; }

void Animator::SetGoal(IkLimb limb, const Vec3& position, const Quat& rotation, float weight) {
    LimbGoal& goal = limbs[static_cast<size_t>(limb)].goal;
    goal.position = position;
    goal.rotation = rotation;
    goal.positionWeight = goal.rotationWeight = Clamp01(weight);
}

void Animator::SetHint(IkLimb limb, const Vec3& position, float weight) {
    LimbGoal& goal = limbs[static_cast<size_t>(limb)].goal;
    goal.hint = position;
    goal.hintWeight = Clamp01(weight);
}

void Animator::Advance(float deltaTime) {
    stateTime += deltaTime;
    const auto& transitions = graph->states[state].transitions;
    // The first transition that holds wins, so their order in the graph is their priority. Those
    // of the state entered are not looked at until the next frame.
    const auto taken = std::ranges::find_if(transitions, [&](const auto& transition) { return Holds(transition); });
    if (taken != transitions.end()) Enter(taken->to, taken->fade);

    ApplyClipAndRigs(deltaTime);
    if (!limbTips.empty()) RunIkPass(deltaTime);
}

void Animator::Enter(size_t next, float fade) {
    state = next;
    stateTime = 0;
    player.BeginFade(fade);
}

bool Animator::Holds(const StateGraph::Transition& transition) const {
    // The end is one clip length after entry, for a looping clip too.
    if (transition.atEnd && stateTime < graph->clips[graph->states[state].clip].length) return false;
    return std::ranges::all_of(transition.conditions, [&](const StateGraph::Condition& condition) {
        const float value = parameters[condition.parameter];
        // Both bounds are exclusive. SetBool stores 1 or 0, so a condition above 0.5 asks for true
        // and one below 0.5 for false.
        return value > condition.above && value < condition.below;
    });
}

void Animator::ApplyClipAndRigs(float deltaTime) {
    const StateGraph::State& present = graph->states[state];
    const Clip& clip = graph->clips[present.clip];
    // A clip of 2 seconds played backwards is sampled at 1.5 after half a second; past its length
    // it wraps if it loops, and otherwise stays at its first key.
    player.Apply(present.clip, clip.PhaseAt(present.backwards ? clip.length - stateTime : stateTime), deltaTime);
    for (const Handle<Rig>& rig : rigs) rig->Apply(GetObject(), deltaTime);
}

void Animator::RunIkPass(float deltaTime) {
    for (const auto& entry : listeners)
        if (entry.first && entry.first->IsLive()) Guarded(entry.first.Get(), [&] { entry.second->OnIkPass(); });
    // After the listeners, since each Apply consumes the goal they have just set.
    for (GoalLimb& limb : limbs) limb.Apply(GetObject(), deltaTime, goalGlideTime);
}

}  // namespace brakvel
