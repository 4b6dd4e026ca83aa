#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

namespace DunraScripts {
class MotoAnimController;
class MotoController;
class MotoSound;
class MotoStatus;
class MotoSuspensionManager;
class bikeSound;
}  // namespace DunraScripts
namespace KelvoScripts {
class BicycleController;
class BicycleStatus;
class CyclistAnimController;
class SuspensionManager;
}  // namespace KelvoScripts
class AudioSource;
class BikeController;
class DetectDirt;
class DetectStuck;
class Material;
class MobileController;
class RiderAnimController;
class RiderStatus;
class Suspension;

/// The hub on the root of every bike that the player can ride or look at. Bots have none.
class MotoInstance : public Component {
public:
    /// The rider is chosen before the bike's parts come to life.
    static constexpr int callOrder = -5;
    static constexpr size_t riderCount = 6;

    /// The player's bike in a run, the bike made last in the garage.
    inline static Handle<MotoInstance> instance;

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnCreate() override;
    void OnEnable() override;

    /// The parts of this bike's type.
    BikeController& Controller() const;
    RiderStatus& Status() const;
    RiderAnimController& Rider() const;

    /// In a run: seats the chosen rider and hands the bike to the player.
    void ChangeRiderGame();
    /// In the garage: shows the chosen rider, sitting still.
    void ChangeRiderGara();
    /// Makes it a showpiece that neither rides nor crashes.
    void DisableAll();
    void OnCrash();
    void OnReset();

    bool isCycle = false;
    Handle<MobileController> mobileInput;
    std::vector<Handle<Object>> riders;
    std::vector<Asset<Template>> ridersRagdoll;
    Handle<Object> riderNow;
    Handle<AudioSource> bikeAudio;
    Handle<DetectStuck> stuck;
    Handle<DetectDirt> dirt;
    Asset<Material> colorMaterial;

    Handle<KelvoScripts::BicycleController> controller;
    Handle<KelvoScripts::BicycleStatus> status;
    Handle<KelvoScripts::SuspensionManager> suspension;
    Handle<KelvoScripts::CyclistAnimController> animController;
    Handle<DunraScripts::bikeSound> bikeSound;

    Handle<DunraScripts::MotoController> moto_controller;
    Handle<DunraScripts::MotoStatus> moto_status;
    Handle<DunraScripts::MotoSuspensionManager> moto_suspension;
    Handle<DunraScripts::MotoAnimController> moto_animController;
    Handle<DunraScripts::MotoSound> motosound;

private:
    void Seat(int riderIndex);
};

}  // namespace brakvel
