/*
 * Drives a small two-bone leg through the animator's state graph, its rig constraints and its limb
 * goals, and compares the resulting pose with angles and points worked out by hand. Each test lays
 * its own JSON over the shared leg, lets the test world run for a set time and measures the parts.
 * The foot hangs at the root's origin, one metre below the thigh, which gives most of the expected
 * numbers.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/IkListener.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneConstraint.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// A leg of two half-metre bones that hangs from (0, 1, 0), with a rig that is switched off.
constexpr const char* leg = R"({
  "Animator": { "skeleton": "Thigh", "rigs": ["Rig"], "limbTips": ["Foot", "Foot", "Foot", "Foot"], "graph": {
    "parameters": { "Speed": 0, "Flying": false },
    "clips": {
      "Hang": {},
      "Lift": { "length": 1, "rotations": { "Thigh": [[0, 0, 0], [-90, 0, 0]] } },
      "Swing": { "length": 1, "loop": true, "rotations": { "Thigh": [[-90, 0, 0], [-30, 0, 0]] } }
    },
    "states": {
      "Hang": { "transitions": [{ "to": "Lift", "when": { "Speed": { "above": 1 }, "Flying": false }, "fade": 0 }] },
      "Lift": { "transitions": [{ "to": "Swing", "atEnd": true }] },
      "Swing": {},
      "Lower": { "clip": "Lift", "backwards": true }
    }
  } },
  "children": {
    "Thigh": { "position": [0, 1, 0], "children": {
      "Shin": { "position": [0, -0.5, 0], "children": { "Foot": { "position": [0, -0.5, 0] } } } } },
    "Target": { "position": [0, 0.4, 0], "rotation": [20, 0, 0] },
    "Hint": { "position": [1, 0.7, 0] },
    "Rig": { "Rig": { "weight": 0 }, "TwoBoneConstraint": { "tip": "Foot", "target": "Target" } }
  }
})";

class Kicker : public Component, public IkListener {
public:
    // The goal lies 0.8 from the thigh at (0, 1, 0), within the leg's reach of 1, so the foot can
    // meet it exactly.
    void OnIkPass() override { GetObject().Get<Animator>()->SetGoal(IkLimb::leftFoot, goal, noRotation, 1); }
    Vec3 goal{0, 1, 0.8f};
};
BRAKVEL_COMPONENT(Kicker);

struct AnimatorTest : testing::Test {
    Object& Make(const char* overlay = "{}") {
        root = &test.Make(Json::Parse(leg, "leg").OverlaidWith(Json::Parse(overlay, "overlay")).Dump());
        return *root;
    }
    Object& Part(const char* name) const { return *root->FindBelow(name); }
    float Away(const char* name, const Vec3& point) const { return Distance(Part(name).Position(), point); }
    // The angle has no sign, so a rotation of -90 reads as 90.
    float ThighAngle() const { return AngleBetween(Part("Thigh").Up(), upAxis); }

    TestWorld test;
    Object* root = nullptr;
};

TEST_F(AnimatorTest, MovesThroughItsStatesByParametersAndClipEnds) {
    Animator& animator = *Make().Get<Animator>();
    animator.SetFloat("Speed", 2);
    // Speed alone meets its half of the condition. Both halves must hold, so the state stays at
    // Hang.
    animator.SetBool("Flying", true);
    test.Run(0.5f);
    EXPECT_EQ(animator.CurrentClip(), "Hang");

    animator.SetBool("Flying", false);
    test.Run(0.5f);
    EXPECT_EQ(animator.CurrentClip(), "Lift");
    // Half a second into the one-second Lift is halfway from 0 to -90.
    EXPECT_NEAR(ThighAngle(), 45, 4);

    // About half a second finishes Lift and the rest takes Swing to its middle. A loop also needs
    // time to return to its first key, so its second key of -30 lies there and not at the end.
    test.Run(1.02f);
    EXPECT_EQ(animator.CurrentClip(), "Swing");
    EXPECT_NEAR(ThighAngle(), 30, 2);
    test.Run(0.5f);
    EXPECT_NEAR(ThighAngle(), 90, 2) << "a loop comes back to its first key";

    animator.Play("Lower");
    test.Run(2);
    // Lift played backwards ends at its first key, and stays there for the second that is left.
    EXPECT_NEAR(ThighAngle(), 0, 0.1f);
}

TEST_F(AnimatorTest, HoldsItsPoseWhileDisabledAndFadesInFromAGivenOne) {
    Animator& animator = *Make().Get<Animator>();
    animator.SetEnabled(false);
    Part("Thigh").SetLocalRotation(Euler(60, 0, 0));
    test.Run(0.5f);
    EXPECT_NEAR(ThighAngle(), 60, 0.1f);

    animator.FadeInFromPresentPose(1);
    animator.SetEnabled(true);
    test.Run(0.5f);
    // Halfway through the fade the thigh is midway between the given 60 and the 0 of Hang.
    EXPECT_NEAR(ThighAngle(), 30, 2);
}

TEST_F(AnimatorTest, ATwoBoneConstraintReachesByItsWeightsWithoutBuildingUp) {
    // The odd placement shows up any mix of world and local space, as the foot and knee are
    // measured in the root's space.
    Make(R"({ "position": [40, 0, 900], "rotation": [-35, 120, 10] })");
    const auto foot = [&] { return root->PointToLocal(Part("Foot").Position()); };
    const auto knee = [&] { return root->PointToLocal(Part("Shin").Position()); };
    auto& constraint = *Part("Rig").Get<TwoBoneConstraint>();
    Part("Rig").Get<Rig>()->weight = 0.5f;
    test.Run(1);
    // Half the way from the animated 0 to the target's 0.4. If each frame began from the last
    // result, the foot would creep on through 0.3 and 0.35 towards 0.4.
    EXPECT_NEAR(foot().y, 0.2f, 0.002f);

    // A weight above 1 must act as 1: taken as it is, it would carry the foot 0.02 past the
    // target.
    Part("Rig").Get<Rig>()->weight = 1.05f;
    test.Run();
    EXPECT_LT(Away("Foot", Part("Target").Position()), 0.002f);
    EXPECT_LT(AngleBetween(Part("Foot").Forward(), Part("Target").Forward()), 0.2f);
    // The thigh and the target are 0.6 apart, so each half-metre bone spans 0.3 of it and the knee
    // stands out by sqrt(0.25 - 0.09) = 0.4. Without a hint it bends forward, and with one it
    // bends towards the hint.
    EXPECT_LT(Distance(knee(), {0, 0.7f, 0.4f}), 0.002f);

    constraint.hint = Part("Hint");
    test.Run();
    EXPECT_LT(Distance(knee(), {0.4f, 0.7f, 0}), 0.002f);

    Part("Target").SetLocalPosition({0, -2, 0});
    constraint.extension = 1.1f;
    test.Run(1);
    // The one-metre leg may stretch to 1.1, which from a height of 1 ends at -0.1.
    EXPECT_NEAR(foot().y, -0.1f, 0.002f) << "out of reach it stretches as far as allowed, and no further";
}

TEST_F(AnimatorTest, ParentAndAimConstraintsGoByTheWeightedMeanOfTheirSources) {
    Make(R"({ "children": {
      "Target": { "position": [0, 1, 4] }, "Hint": { "position": [4, 1, 0] },
      "Rig": {
        "Rig": { "weight": 1 }, "TwoBoneConstraint": null,
        "MultiAimConstraint": { "constrained": "Thigh", "sources": ["Target", "Hint"] },
        "MultiParentConstraint": { "sources": [["Target", 3], "Hint"] }
      } } })");
    // The sources lie straight ahead and straight to the side at equal weight, so the mean
    // direction is 45 degrees.
    EXPECT_NEAR(Part("Thigh").EulerAngles().y, 45, 0.1f);
    // The weights are 3 and, by default, 1: (3 * (0, 1, 4) + (4, 1, 0)) / 4 = (1, 1, 3).
    EXPECT_LT(Away("Rig", {1, 1, 3}), 0.001f);
}

TEST_F(AnimatorTest, AGoalWinsOverTheRigAndIsLetGoSmoothly) {
    Kicker& kicker = *Make(R"({ "Kicker": {}, "children": { "Rig": { "Rig": { "weight": 1 } } } })").Get<Kicker>();
    test.Run();
    EXPECT_LT(Away("Foot", kicker.goal), 0.001f);

    kicker.SetEnabled(false);
    test.Run();
    // Goal and target are 1 apart, so a foot that jumped at once would miss this bound by far.
    EXPECT_LT(Away("Foot", kicker.goal), 0.15f);
    test.Run(0.3f);
    EXPECT_LT(Away("Foot", Part("Target").Position()), 0.001f);
}

// The overlays name, in turn, a state that does not exist, a state with no clip of its name, an
// undeclared parameter, a rotation without keys, and one limb tip where four are needed.
TEST_F(AnimatorTest, RejectsAGraphThatNamesWhatIsNotThere) {
    for (
        const char* overlay : {
            R"({"Animator": {"graph": {"states": {"Swing": {"transitions": [{"to": "Fly"}]}}}}})",
            R"({"Animator": {"graph": {"states": {"Fly": {}}}}})",
            R"({"Animator": {"graph": {"states": {"Swing": {"transitions": [{"to": "Hang", "when": {"X": true}}]}}}}})",
            R"({"Animator": {"graph": {"clips": {"Hang": {"rotations": {"Thigh": []}}}}}})",
            R"({"Animator": {"limbTips": ["Foot"]}})",
        })
        EXPECT_THROW(Make(overlay), ContentError) << overlay;
}

}  // namespace
}  // namespace brakvel
