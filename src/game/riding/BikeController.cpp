/*
 * Sets the bike up with its bodies and camera, and passes on how the ride goes to the HUD, the
 * money, the tutorial and the game. OnCreate finds the frame's body and the camera, and OnStart
 * builds on both when it adds the wheels' bodies and materials. CountFlips and ReportRide go by
 * isAirborne and countingMoney, which TestAirTime and DoAirStunt set. A crash hands the camera to
 * the ragdoll and launches the bike; OnReset brings the camera back and clears the flight.
 */
#include "game/riding/BikeController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "game/audio/AudioControl.h"
#include "game/camera/BicycleCamera.h"
#include "game/hud/TutControl.h"
#include "game/hud/UiManager.h"
#include "game/riding/MobileController.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

constexpr int cameraModes = 3;
constexpr int flipReward = 25;

}  // namespace

void BikeController::Describe(Fields& fields) {
    FIELD(wheelFrictionSettings);
    FIELD(airTimeSettings);
    FIELD(steerAngle);
    FIELD(leanCurve);
    FIELD(axisAngle);
    FIELD(centerOfMassOffset);
    FIELD(groundConformity);
    FIELD(layerGround);
    FIELD(wheeliePower);
    FIELD(forceMultiplier);
    FIELD(maxForce);
    FIELD(minTorque);
    FIELD(maxTorque);
    FIELD(ai);
    FIELD(neonLight);
    FIELD(neonLightMaterial);
    FIELD(cam);
    FIELD(target);
    FIELD(camPar);
    OPERATION(ButtonSwitchCam);

    STATE(customSteerAxis);
    STATE(customLeanAxis);
    STATE(customAccelerationAxis);
    STATE(rawCustomAccelerationAxis);
    STATE(wheelieInput);
    STATE(reverseWheelie);
    STATE(camObj);
    STATE(mode);
    STATE(rb);
    STATE(fWheelRb);
    STATE(rWheelRb);
    STATE(currentSpeed);
    STATE(angle);
    STATE(isReversing);
    STATE(isAirborne);
    STATE(stuntMode);
    STATE(countingMoney);
    STATE(turnLeanAmount);
    STATE(xQuat);
    STATE(zQuat);
    STATE(currentTopSpeed);
    STATE(pickUpSpeed);
    STATE(groundZ);
    STATE(lastVelocity);
    STATE(deceleration);
    STATE(lastDeceleration);
    flips.Describe(fields);
}

void BikeController::OnCreate() {
    rb = GetObject().Get<RigidBody>();
    rb->SetVelocity(Vec3{0});
    StandUpright();
    if (ai) return;
    mode = GameManager::Instance ? GameManager::Instance->lastModeCam : 0;
    if (const Camera* main = Camera::Main(GetWorld())) camObj = main->GetObject();
    // A camera set beforehand wins over the main one. Both may be missing, so later uses test cam
    // again.
    if (!cam && camObj) cam = camObj->Get<KelvoScripts::BicycleCamera>();
}

void BikeController::OnStart() {
    fWheelRb = FrontWheel().Get<RigidBody>();
    rWheelRb = RearWheel().Get<RigidBody>();
    // A wheel rolling at 20 m/s on a 0.3 m radius turns at about 67 rad/s, and a cap below that
    // would brake it. The frame's own cap comes back with Balance.
    for (const Handle<RigidBody>& body : {rb, fWheelRb, rWheelRb})
        if (body) body->maxAngularVelocity = infinity;
    // Bound by reference, so a material found here stays in the settings, where Grip writes the
    // friction into it.
    auto& [fPhysicMaterial, rPhysicMaterial, fFriction, rFriction] = wheelFrictionSettings;
    if (!fPhysicMaterial) fPhysicMaterial = FrontWheel().Get<Collider>()->material;
    if (!rPhysicMaterial) rPhysicMaterial = RearWheel().Get<Collider>()->material;

    if (ai || !cam) return;
    cam->SetTarget(target.Get());
    AimCamera();
}

void BikeController::StandUpright() { GetObject().SetRotation(Euler(0, Heading(), 0)); }

void BikeController::PlaceRolling(const Vec3& position, float yaw, float speed) {
    Object& frame = GetObject();
    frame.Place(position, Euler(0, yaw, 0));
    for (RigidBody* body : frame.GetAllInTree<RigidBody>()) {
        const auto* tyre = body->GetObject().Get<SphereCollider>();
        body->SetVelocity(frame.Forward() * speed);
        // A body with a sphere collider counts as a wheel and gets the spin that matches its
        // speed: 10 m/s on a 0.3 m radius is 33 rad/s. Without it the tyres would start off
        // skidding.
        body->SetAngularVelocity(tyre ? frame.Right() * (speed / tyre->radius) : Vec3{0});
    }
    // Otherwise the first TrackFrontWheel would take the jump to the new speed for a violent
    // acceleration.
    lastVelocity = rb->Velocity();
    // The turn made by the placing itself must not count towards a flip.
    flips.TakeOff(frame.Rotation());
}

Vec3 BikeController::BoxCenter() const {
    const auto* box = GetObject().Get<BoxCollider>();
    return box ? box->center : centerOfMassOffset;
}

bool BikeController::TutorialFinished() const { return !TutControl::Instance || TutControl::Instance->is5; }

void BikeController::ReadKeyboard(float steerSensitivity, float steerGravity) {
    // MobileController writes the same axes, and two writers would smooth them twice.
    if (const auto* mobile = GetObject().Get<MobileController>(); mobile && mobile->IsEnabled()) return;
    CustomInput("Horizontal", customSteerAxis, steerSensitivity, steerGravity, false);
    CustomInput("Vertical", customAccelerationAxis, 1, 1, false);
    CustomInput("Horizontal", customLeanAxis, steerSensitivity, steerGravity, false);
    CustomInput("Vertical", rawCustomAccelerationAxis, 1, 1, true);
    wheelieInput = Use<Input>().KeyHeld("E");
    reverseWheelie = Use<Input>().KeyHeld("Q");
}

float BikeController::CustomInput(std::string_view name, float& axis, float sensitivity, float gravity, bool isRaw) {
    return SmoothAxis(Use<Input>().RawAxis(name), axis, sensitivity, gravity, isRaw, GetTime().realDelta);
}

// Relies on TestAirTime for isAirborne and for the rotation at take-off from which Track measures.
void BikeController::CountFlips() {
    if (ai) return;
    if (!isAirborne) {
        // Land runs even without a HUD, since it also clears the counter for the next flight.
        if (const auto total = flips.Land(); total && UiManager::instance) UiManager::instance->HideFlip(*total);
    } else if (const auto total = flips.Track(GetObject().Rotation()); total && UiManager::instance) {
        UiManager::instance->Flip(*total);
        Money::instance->AddMoneyFlip(flipReward);
    }
}

void BikeController::ReportRide(int gear) {
    if (ai || !UiManager::instance) return;
    TutControl::Instance->CheckTimeWheelie(static_cast<float>(angle));
    // Once armed, the earnings run while the pitch is over 10 degrees: 25 keeps them going, 8 ends
    // them. The exchange disarms them, so the closing calls come once.
    if (countingMoney && !IsLevel()) {
        Money::instance->StartAddMoney();
        UiManager::instance->ShowSkills();
    } else if (std::exchange(countingMoney, false)) {
        UiManager::instance->HideSkills();
        Money::instance->EndAddMoney();
    }
    UiManager::instance->UpdateSpeed(currentSpeed, gear, angle);
}

void BikeController::OnCrash(Object& trans) {
    if (AudioControl::Instance) AudioControl::Instance->PlayHurt();
    if (GameManager::Instance) GameManager::Instance->OnCrash();
    if (MotoInstance::instance) MotoInstance::instance->OnCrash();
    // Without a ragdoll RiderStatus passes the bike itself, and the camera stays with it.
    if (cam) cam->SetTarget(&trans);
    ApplyVelocityForce();
}

void BikeController::ApplyVelocityForce() {
    // A bike at rest has no direction to be thrown in, so it gets neither launch nor spin.
    if (rb->Speed() < 1e-5f) return;
    // Balance may have left the bike free only to pitch, which would hold back the tumble.
    rb->constraints = {};
    // With the defaults, 20 m/s gives 30 N s, and the cap of 300 is reached at 200 m/s.
    const float force = Clamp(rb->Speed() * forceMultiplier, 0, maxForce);
    Log::Info("{}", FormatFloat(force));
    rb->AddForce(Normalized(rb->Velocity()) * force, ForceMode::impulse);

    Random& random = GetRandom();
    const Vec3 axis = Normalized(Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
    rb->AddTorque(axis * random.Range(minTorque, maxTorque), ForceMode::impulse);
}

void BikeController::OnReset() {
    if (ai) return;
    if (cam) cam->SetTarget(target.Get());
    // Reads as grounded, so if the bike is still high up, TestAirTime starts a new flight with a
    // fresh take-off rotation.
    isAirborne = false;
    // Called only to clear the count; the total is dropped, so CountFlips won't report the
    // broken-off flight.
    flips.Land();
    if (UiManager::instance) UiManager::instance->HideImmediateFlip();
}

void BikeController::ButtonSwitchCam() {
    if (!cam) return;
    // Goes 0, 1, 2 and back to 0.
    mode = mode + 1 < cameraModes ? mode + 1 : 0;
    AimCamera();
}

// Callers check cam first.
void BikeController::AimCamera() {
    cam->Mount(camPar.Get());
    cam->SwitchCam(mode);
}

}  // namespace brakvel
