/*
 * Holds the state of one ride and steers the other managers through it. The start brings up the
 * interface, money and bot before it spawns the bike and picks the tutorial and police state for
 * the mode. A crash, a fine or a stuck bike ends the run through one path, which banks the
 * wheelie, calls off the police and shows the popup; the resets undo that state and then keep or
 * replace the bike. While a chase is on, each frame passes the police car's distance and screen
 * position to the interface.
 */
#include "game/run/GameManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/camera/FollowPlayer.h"
#include "game/garage/BikeSave.h"
#include "game/hud/TutControl.h"
#include "game/hud/UiManager.h"
#include "game/riding/MobileController.h"
#include "game/riding/RiderStatus.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"
#include "game/traffic/AiNavMesh.h"
#include "game/traffic/BikeBotControl.h"
#include "game/world/CheckPoint.h"
#include "game/world/CheckPointManager.h"
#include "game/world/FruitSpawner.h"
#include "game/world/MapBuilding.h"

namespace brakvel {

BRAKVEL_COMPONENT(GameManager);

namespace {

constexpr float popupSeconds = 1;  ///< real time to watch the crash
constexpr float policeLingerSeconds = 1;

}  // namespace

void GameManager::Describe(Fields& fields) {
    FIELD(mode);
    FIELD_IN(lastModeCam, 0, 2);
    REQUIRED(data);
    REQUIRED(posSpawn);
    FIELD(posPolice);
    FIELD(follow);
    FIELD(police);
    REQUIRED(tut);
    REQUIRED(uiManager);
    REQUIRED(ui);
    REQUIRED(money);
    REQUIRED(bot);
    FIELD(map);
    FIELD(fruitSpawner);
    STATE(moto);
    STATE(riderIndex);
    STATE(motoIndex);
    STATE(isStop);
    STATE(isChasing);
    STATE(cam);
}

void GameManager::OnCreate() {
    Instance = this;
    riderIndex = Use<Preferences>().GetIndex(BikeData::chosenRiderKey, MotoInstance::riderCount);
    motoIndex = BikeSave(Use<Preferences>(), *data).Chosen();
}

void GameManager::OnStart() {
    GetTime().scale = 1;
    ui->SetActive(true);
    uiManager->Init();
    money->Init();
    bot->Init();
    TutControl::Instance = tut;
    ChangeMoto();
    isStop = false;
    StartMode();
}

void GameManager::StartMode() {
    const bool isCareer = mode != policeMode && mode != dirtMode;
    if (mode == policeMode) StopPolice();
    if (isCareer && map) map->Init();
    if (isCareer && !Use<Preferences>().Has(TutControl::doneKey))
        tut->StartTut();
    else
        tut->DoneTut();
}

void GameManager::Spawn(const Vec3& position, const Quat& rotation) {
    if (moto) {
        // A wheelie that a reset cuts short is banked; the new bike would never end it.
        money->EndAddMoney();
        uiManager->HideSkills();
        // Off at once, so that the two bikes do not meet in the rest of this frame.
        moto->GetObject().SetActive(false);
        moto->GetObject().Destroy();
    }
    Object& bike = GetWorld().Instantiate(*data->BikeList.at(motoIndex).bikeTemplate,
                                          {.position = position, .rotation = rotation});
    moto = bike.Get<MotoInstance>();
    if (follow) follow->target = bike;
}

void GameManager::ChangeMoto() {
    Spawn(posSpawn->Position(), posSpawn->Rotation());
    moto->mobileInput->OnReset();
}

void GameManager::ChangeMotoSpawnPos(const Object& t) {
    const Quat rotation = t.Rotation();
    Log::Info("({:.5f}, {:.5f}, {:.5f}, {:.5f})", rotation.x, rotation.y, rotation.z, rotation.w);
    // Only the heading is kept, so a tilted marker still gives an upright bike.
    Spawn(t.Position() + upAxis, Euler(0, t.EulerAngles().y, 0));
}

void GameManager::EndRun(DiedReason reason) {
    // Later causes find the flag set and return, so a bike that gets stuck after a crash shows no
    // second popup.
    if (std::exchange(isStop, true)) return;
    money->EndAddMoney();
    StopPolice();
    if (reason == DiedReason::STUCK)
        uiManager->PopupDied(reason);
    else
        popupDelay = AfterReal(popupSeconds, [this, reason] { uiManager->PopupDied(reason); });
    uiManager->ActiveUi(false);
}

void GameManager::DetectViolent() {
    if (mode != policeMode || isChasing) return;
    uiManager->ShowNoticeViolent();
    StartPolice();
}

void GameManager::StartPolice() {
    if (isChasing || !police) return;
    // A hide still pending from the last chase would make the car vanish in this one: called off
    // 0.4 s ago, it would go in 0.6 s.
    if (corDelay) corDelay->Stop();
    corDelay.reset();
    isChasing = true;
    uiManager->StartChase();
    police->GetObject().Place(posPolice->Position(), posPolice->Rotation());
    police->GetObject().SetActive(true);
    police->controller->Enable();
    police->Enable();
}

void GameManager::StopPolice() {
    if (!police) return;
    isChasing = false;
    uiManager->EndChase();
    // A second call before the next chase schedules nothing, whether the first hide is still
    // pending or has fired.
    if (!corDelay) corDelay = AfterReal(policeLingerSeconds, [this] { police->GetObject().SetActive(false); });
    police->controller->Disable();
    police->Disable();
}

void GameManager::OnFrame() {
    if (!police || !isChasing) return;
    uiManager->UpdateChase(Distance(police->GetObject().Position(), follow->GetObject().Position()));
    const Vec3 point = PoliceOnScreen();
    uiManager->UpdateDirection(point.x, point.y, point.z);
}

Vec3 GameManager::PoliceOnScreen() {
    if (!cam) cam = Camera::Main(GetWorld());
    const Vec2 screen = GetWorld().screenSize;
    Vec3 point = cam->WorldToScreen(police->GetObject().Position());
    // At a width of 1000, x = 300 becomes 700, and y goes to the edge at 0; z stays negative, so
    // the receiver can still tell that the car is behind.
    if (point.z < 0) point = {screen.x - point.x, 0, point.z};  // behind the camera the picture is mirrored
    return {Clamp(point.x, 0, screen.x), Clamp(point.y, 0, screen.y), point.z};
}

// The three resets all go through here. It cancels a popup still waiting, which would otherwise
// open over the resumed ride, and with a bike present it clears isStop, so that the next wheelie
// can earn and the next end of a run counts.
void GameManager::Resume() {
    GetTime().scale = 1;
    popupDelay.Stop();
    uiManager->HideViolent();
    uiManager->ActiveUi(true);
    if (moto) isStop = isChasing = false;
}

void GameManager::ResetMoto() {
    uiManager->ResetInput();
    Resume();
    ChangeMoto();
}

void GameManager::ResetFromMap() {
    Resume();
    uiManager->ResetInput();
    if (moto && moto->Status().dislodged) ChangeMoto();
}

void GameManager::ResetCheckPointMap() {
    Resume();
    const auto& course = CheckPointManager::instance;
    // Without a course, or with no current checkpoint, the bike goes back to the spawn point.
    if (course && course->currentCheckPoint)
        ChangeMotoSpawnPos(*course->currentCheckPoint->GetObject().Children().at(0));
    else
        ChangeMoto();
}

}  // namespace brakvel
