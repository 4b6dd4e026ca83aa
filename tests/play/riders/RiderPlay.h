#pragma once

#include "engine/core/Format.h"
#include "game/riders/RiderAnimController.h"
#include "game/riding/BikeController.h"
#include "game/riding/RiderStatus.h"
#include "game/run/MotoInstance.h"
#include "support/Catalogue.h"
#include "support/Thumbs.h"

namespace brakvel {

/// How far a bone is from an anchor of its bike, in metres.
inline float Gap(Object& bike, const char* bone, const char* anchor) {
    Object& rider = bike.GetInTree<RiderAnimController>()->GetObject();
    return Distance(rider.FindBelow(bone)->Position(), bike.FindBelow(anchor)->Position());
}

/// From a wrist to the grip in its fist, and from an ankle to the peg under its sole, with a little play.
inline constexpr float holdingGap = 0.095f, standingGap = 0.155f;

/// A run after the tutorial, with the bike come to rest.
struct RiderPlay : Play {
    explicit RiderPlay(int bike, int rider = 0, const std::string& scene = "ProvingGround")
        : Play({.scene = scene,
                .preferences = {"Tut=1", "numberUnlock=6", Format("IndexMoto={}", bike),
                                Format("IndexRider={}", rider)}}) {
        Step(1);
    }

    static MotoInstance& Hub() { return *MotoInstance::instance; }
    static Object& Part(const char* name) { return *Handle(Hub().riderNow->FindBelow(name)); }
    /// In the bike's space.
    static Vec3 Where(const char* name) { return Hub().GetObject().PointToLocal(Part(name).Position()); }
    static bool OnPeg(const std::string& side) {
        return Gap(Hub().GetObject(), (side + "Foot").c_str(), ("Peg" + side).c_str()) < standingGap;
    }
    static bool OnGrip(const std::string& side) {
        return Gap(Hub().GetObject(), (side + "Hand").c_str(), ("Grip" + side).c_str()) < holdingGap;
    }
    static bool LeftFootIsDown() { return Part("LeftFoot").Position().y < 0.17f; }

    void Press(const std::string& key) {
        Do("key " + key + " down");
        Step();
        Do("key " + key + " up");
        Step();
    }

    /// One frame of a wheelie.
    void Balance() {
        thumbs.HoldWheelie(30);
        Step();
    }

    Thumbs thumbs{*this};
};

}  // namespace brakvel
