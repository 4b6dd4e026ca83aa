/*
 * Ties together the parts of one bike and puts one of its riders on it. A bike is either a bicycle
 * or a motorbike; `isCycle` decides which set of handles counts, and the shared accessors hide
 * that choice from the other methods. Enabling the object tries both rider changes, and each
 * returns at once unless its own manager exists, so one object serves both a run and the garage.
 * The parts have to be found at creation, because seating a rider writes to the status part.
 */
#include "game/run/MotoInstance.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "game/audio/AudioControl.h"
#include "game/audio/MotoSound.h"
#include "game/audio/bikeSound.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/CyclistAnimController.h"
#include "game/bicycle/SuspensionManager.h"
#include "game/garage/GaraManager.h"
#include "game/motorbike/MotoAnimController.h"
#include "game/motorbike/MotoController.h"
#include "game/motorbike/MotoStatus.h"
#include "game/motorbike/MotoSuspensionManager.h"
#include "game/riding/MobileController.h"
#include "game/run/DetectDirt.h"
#include "game/run/DetectStuck.h"
#include "game/run/GameManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(MotoInstance);

namespace {

// Looks up a part on the object only where the handle is still empty, so a part assigned in the
// data stays as it is.
template <class... Parts>
void FillFrom(const Object& object, Handle<Parts>&... parts) {
    ((parts = parts ? parts.Get() : object.Get<Parts>()), ...);
}

// Dereferences only the handle of the bike's own type, so the other one may stay empty. The chosen
// one must be set.
template <class Shared, class OfBicycle, class OfMotorbike>
Shared& Either(bool isCycle, const Handle<OfBicycle>& ofBicycle, const Handle<OfMotorbike>& ofMotorbike) {
    if (isCycle) return *ofBicycle;
    return *ofMotorbike;
}

}  // namespace

void MotoInstance::Describe(Fields& fields) {
    FIELD(isCycle);
    FIELD(mobileInput);
    REQUIRED(riders);
    REQUIRED(ridersRagdoll);
    REQUIRED(bikeAudio);
    REQUIRED(stuck);
    REQUIRED(dirt);
    FIELD(colorMaterial);
    FIELD(controller);
    FIELD(status);
    FIELD(suspension);
    FIELD(bikeSound);
    FIELD(moto_controller);
    FIELD(moto_status);
    FIELD(moto_suspension);
    FIELD(motosound);
    STATE(riderNow);
    STATE(animController);
    STATE(moto_animController);
    OPERATION(OnReset);
}

void MotoInstance::Validate(const Json& data) {
    // `Seat` uses one index for both lists, so ragdoll n has to belong to rider n.
    if (riders.size() != riderCount || ridersRagdoll.size() != riderCount)
        data.Fail(Format("\"riders\" and \"ridersRagdoll\" need {} entries each", riderCount));
}

void MotoInstance::OnCreate() {
    instance = this;
    if (isCycle)
        FillFrom(GetObject(), mobileInput, controller, status, suspension);
    else
        FillFrom(GetObject(), mobileInput, moto_controller, moto_status, moto_suspension);
}

void MotoInstance::OnEnable() {
    ChangeRiderGame();
    ChangeRiderGara();
    if (AudioControl::Instance) AudioControl::Instance->ChangeBike();
    // The dirt detector runs only in dirt mode. Without a game manager it is switched off.
    dirt->GetObject().SetActive(GameManager::Instance && GameManager::Instance->mode == GameManager::dirtMode);
}

BikeController& MotoInstance::Controller() const {
    return Either<BikeController>(isCycle, controller, moto_controller);
}

RiderStatus& MotoInstance::Status() const { return Either<RiderStatus>(isCycle, status, moto_status); }

RiderAnimController& MotoInstance::Rider() const {
    return Either<RiderAnimController>(isCycle, animController, moto_animController);
}

void MotoInstance::Seat(int riderIndex) {
    // The former rider is hidden before the handle moves on; afterwards nothing here would point
    // to it and two riders could show at once.
    if (riderNow) riderNow->SetActive(false);
    riderNow = riders.at(riderIndex);
    // Both kinds are looked up whatever the bike is; `Rider` later reads the one that fits
    // `isCycle`.
    animController = riderNow->Get<KelvoScripts::CyclistAnimController>();
    moto_animController = riderNow->Get<DunraScripts::MotoAnimController>();
    Status().ragdollPrefab = ridersRagdoll.at(riderIndex);
}

void MotoInstance::ChangeRiderGame() {
    if (!GameManager::Instance) return;
    mobileInput->SetEnabled(true);
    // Seating comes before the controller is enabled and the rider is shown, so the animator and
    // the ragdoll already belong to the new rider by then.
    Seat(GameManager::Instance->riderIndex);
    Controller().SetEnabled(true);
    riderNow->SetActive(true);
}

void MotoInstance::ChangeRiderGara() {
    if (!GaraManager::Instance) return;
    Seat(GaraManager::Instance->riderIndex);
    // The animator is turned off while the rider is still hidden, so the rider appears already at
    // rest.
    Rider().SetEnabled(false);
    riderNow->SetActive(true);
}

void MotoInstance::DisableAll() {
    Status().SetEnabled(false);
    Controller().SetEnabled(false);
    Either<Suspension>(isCycle, suspension, moto_suspension).SetEnabled(false);
    mobileInput->SetEnabled(false);
    // A rider must have been seated before this, since `Rider` dereferences the animator that
    // `Seat` finds.
    Rider().SetEnabled(false);
}

void MotoInstance::OnCrash() {
    Either<EngineSound>(isCycle, bikeSound, motosound).GetObject().SetActive(false);
    dirt->OnReset();
}

void MotoInstance::OnReset() {
    stuck->OnReset();
    dirt->OnReset();
    AudioControl::Instance->ChangeBike();
}

}  // namespace brakvel
