#pragma once

#include <vector>

#include "game/motorbike/MotoAnimController.h"
#include "game/motorbike/MotoStatus.h"

namespace brakvel {

class DetectDirt;

/// Gives a bot a random rider each time it comes onto the road, and its dirt spray in a dirt run.
class AiVisual : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnCreate() override;
    void OnEnable() override;

    void ChangeRider();

    std::vector<Handle<Object>> riders;
    std::vector<Asset<Template>> ridersRagdoll;  ///< one for each rider
    Handle<Object> riderNow;
    Handle<DunraScripts::MotoStatus> status;
    Handle<DunraScripts::MotoAnimController> anim;  ///< of `riderNow`
    Handle<DetectDirt> dirt;
};

}  // namespace brakvel
