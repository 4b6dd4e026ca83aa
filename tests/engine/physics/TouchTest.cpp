/*
 * Checks which objects hear about contacts and triggers, and how often. Witness is a component
 * that records each callback it receives; a test adds it to an object, runs the world and compares
 * the record with the events it expects. The scenes fix speeds and distances so that the number of
 * events can be worked out.
 */
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

// `story` keeps enters and exits in the order they came, so "+A-A" means that A entered once and
// left once. Stays are merely counted.
struct Witness : Component, ContactListener {
    void OnContact(const Contact& contact) override { contacts.push_back(contact); }
    void OnTriggerEnter(const Touch& other) override { story += "+" + other.name; }
    void OnTriggerStay(const Touch&) override { ++stays; }
    void OnTriggerExit(const Touch& other) override { story += "-" + other.name; }

    std::vector<Contact> contacts;
    std::string story;
    int stays = 0;
};

TEST(Touch, AContactReachesTheColliderAndItsBodyOnceWithTheSpeedOfImpact) {
    TestWorld t;
    t.Make(R"({"name": "Wall", "layer": "ground", "position": [0, 0, 5], "BoxCollider": {"size": [9, 9, 1]}})");
    Object& cart = t.Make(R"({"RigidBody": {"useGravity": false, "velocity": [0, 0, 15]}, "BoxCollider": {},
        "children": {"Bumper": {"position": [0, 0, 1], "BoxCollider": {}}}})");
    // Bumper's front is 1.5 m ahead of the cart and meets the wall at 4.5 after 0.2 s. The cart's
    // own box stays clear of the wall, so what the body hears comes through its child's collider.
    const Witness &onBody = cart.Add<Witness>(), &onBumper = cart.FindChild("Bumper")->Add<Witness>();
    t.Run(1);

    ASSERT_EQ(onBody.contacts.size(), 1u);
    ASSERT_EQ(onBumper.contacts.size(), 1u);
    EXPECT_EQ(onBody.contacts[0].other.layer, 7);
    // The velocity is that of the other side as seen from the cart, 0 - 15 = -15, and the normal
    // points from the wall back to the cart.
    EXPECT_NEAR(onBody.contacts[0].relativeVelocity.z, -15, 0.01f);
    EXPECT_NEAR(onBody.contacts[0].normal.z, -1, 0.01f);
}

TEST(Touch, ATriggerReportsSolidsButNeitherTriggersNorItsOwnAssembly) {
    TestWorld t;
    t.Make(R"({"name": "Hill", "position": [0, 0, 3], "MeshCollider": {"model": {"parts": [{"box": 1}]}}})");
    t.Make(R"({"name": "Zone", "position": [0, 0, 6], "BoxCollider": {"isTrigger": true}})");
    t.Make(R"({"name": "Bot", "layer": "ai", "position": [0, 0, 8], "BoxCollider": {}})");
    Object& craft = t.Make(R"({"RigidBody": {"useGravity": false, "velocity": [0, 0, 5], "selfCollision": false},
        "children": {"Feeler": {"layer": "detector", "BoxCollider": {"isTrigger": true, "size": 1.5}},
                     "Cargo": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}}})");
    const Witness& feeler = craft.FindChild("Feeler")->Add<Witness>();
    t.Run(2.5f);
    // The craft flies on past Zone and Bot as well, so their absence from the story is a real
    // result and not a matter of distance.
    EXPECT_EQ(feeler.story, "+Hill-Hill");
    // Feeler reaches 0.75 m and Hill 0.5 m from their centres, so they overlap for 2.5 m. At 5 m/s
    // that is 0.5 s or 25 steps of 0.02 s: one enter and about 24 stays.
    EXPECT_NEAR(feeler.stays, 24, 2);
}

TEST(Touch, WhatIsDisabledOrDestroyedInsideATriggerLeavesIt) {
    TestWorld t;
    const Witness& zone = t.Make(R"({"BoxCollider": {"isTrigger": true, "size": 9}})").Add<Witness>();
    Object& guest = t.Make(R"({"name": "A", "RigidBody": {"useGravity": false}, "SphereCollider": {}})");
    t.Run(3);  // long enough to fall asleep
    guest.Get<Collider>()->SetEnabled(false);
    // A short run after each change lets its event arrive before the next change is made.
    t.Run(0.1f);
    guest.Get<Collider>()->SetEnabled(true);
    t.Run(0.1f);
    guest.Destroy();
    t.Run(0.1f);
    EXPECT_EQ(zone.story, "+A-A+A-A");
}

}  // namespace
}  // namespace brakvel
