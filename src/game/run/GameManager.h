#pragma once

#include "engine/scene/Component.h"
#include "game/run/DiedReason.h"

namespace brakvel {

class AiNavMesh;
class BikeBotControl;
class Camera;
class FollowPlayer;
class FruitSpawner;
class MapBuilding;
class Money;
class MotoInstance;
class TutControl;
class UiManager;
struct BikeData;

/// Runs one ride: it spawns the bike, ends the run and resets it, and sets the police on the player.
class GameManager : public Component {
public:
    /// It brings up the scene's other managers, so it starts before them.
    static constexpr int callOrder = -20;
    static constexpr int careerMode = 0, policeMode = 1, dirtMode = 2;

    /// Only in run scenes.
    inline static Handle<GameManager> Instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// A fresh bike at the spawn point.
    void ChangeMoto();
    /// A fresh bike, dropped from 1 m above `t`.
    void ChangeMotoSpawnPos(const Object& t);

    // Only the first end of a run counts.
    void OnCrash() { EndRun(DiedReason::CRASH); }
    void OnFined() { EndRun(DiedReason::FINED); }
    void OnStuck() { EndRun(DiedReason::STUCK); }

    /// The player has begun to earn; in police mode that starts a chase.
    void DetectViolent();
    void StartPolice();
    void StopPolice();

    void ResetMoto();
    /// Keeps the bike, unless its rider has been thrown off.
    void ResetFromMap();
    void ResetCheckPointMap();

    int mode = careerMode;
    int lastModeCam = 1;  ///< the camera mode that each new bike starts in
    Asset<BikeData> data;
    Handle<Object> posSpawn, posPolice;
    Handle<FollowPlayer> follow;
    Handle<AiNavMesh> police;
    Handle<TutControl> tut;
    Handle<UiManager> uiManager;
    Handle<Object> ui;
    Handle<Money> money;
    Handle<BikeBotControl> bot;
    Handle<MapBuilding> map;
    Handle<FruitSpawner> fruitSpawner;

    Handle<MotoInstance> moto;
    int riderIndex = 0, motoIndex = 0;
    bool isStop = false;  ///< the run has ended
    bool isChasing = false;
    Handle<Camera> cam;

private:
    void StartMode();
    void Spawn(const Vec3& position, const Quat& rotation);
    void EndRun(DiedReason reason);
    void Resume();
    Vec3 PoliceOnScreen();

    std::optional<Task> corDelay;  ///< hides the police car; kept after it has fired, until the next chase
    Task popupDelay;
};

}  // namespace brakvel
