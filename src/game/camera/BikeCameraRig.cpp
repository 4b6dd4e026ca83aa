/*
 * Runs three virtual cameras, of which one is live at a time by priority, and fades traffic bots
 * that come between the view and its target. SwitchCam chooses the view; Watch and
 * LookThroughRider then set its timing, anchor and culling mask together. The member ridden is set
 * only in first person, and SetTarget uses it to leave that view and come back to it. Bots are
 * faded late in the frame, from drawn poses.
 */
#include "game/camera/BikeCameraRig.h"

#include "engine/render/MeshRenderer.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel {

namespace {
constexpr int livePriority = 10;
// Metres from the camera to the middle of a bot's rider.
constexpr float hiddenWithin = 1.5f;
constexpr float fadedWithin = 4;
constexpr float riderMiddle = 1;  ///< metres above the bike's origin
}  // namespace

void BikeCameraRig::Describe(Fields& fields) {
    REQUIRED(cam1);
    REQUIRED(cam2);
    REQUIRED(target);
    REQUIRED(brain);
    REQUIRED(camF);
    REQUIRED(cam);
    FIELD(camPar);
    FIELD(stuntCamera);
    FIELD(layer);
    FIELD(everything);
    FIELD(sideViewRight);
    FIELD(LerpSpeed);
    FIELD(curHeading);
    FIELD(maxBackAngle);
    FIELD(maxForwardAngle);
    FIELD(midAngle);
    STATE(speedAngle);
    STATE(orbital);
    STATE(noise);
    OPERATION(SwitchCam);
    OPERATION(Shake);
    OPERATION(StopShake);
}

void BikeCameraRig::OnLateFrame() { FadeBots(); }

void BikeCameraRig::SetTarget(Object* followed) {
    target->target = followed;
    if (!ridden) return;
    // When the target moves from the ridden bike to something else, cam2 watches the bike from
    // outside. Since ridden is kept, setting the bike as target again restores first person.
    if (ridden.Get() == followed) return LookThroughRider();
    Watch(*cam2, ridden.Get(), ridden.Get());
}

void BikeCameraRig::SwitchCam(int i) {
    if (i < freeLook || i > firstPerson) return;
    Object* followed = target->target.Get();
    sideViewRight = i == sideOrbit;
    ridden = i == firstPerson ? followed : nullptr;
    if (i == firstPerson) {
        // With no noise camera, Shake and StopShake do nothing in first person.
        noise = nullptr;
        return LookThroughRider();
    }
    VirtualCamera& chosen = i == sideOrbit ? *cam1 : *cam2;
    Watch(chosen, followed, followed);
    if (i == sideOrbit) orbital = cam1->GetObject().Get<OrbitalFollow>();
    noise = chosen;
    // Comes after noise is set, so the chosen camera starts without any shake left from its last
    // use.
    StopShake();
}

void BikeCameraRig::WatchFrom(Object* anchor, Object* subject) {
    sideViewRight = false;
    ridden = nullptr;
    Watch(*cam2, anchor, subject);
}

void BikeCameraRig::Shake() {
    if (noise) noise->noise.amplitudeGain = 1;
}

void BikeCameraRig::StopShake() {
    if (noise) noise->noise.amplitudeGain = 0;
}

void BikeCameraRig::BiasHeading(bool reversing, float speed) {
    if (!sideViewRight || !orbital) return;
    const Heading heading = reversing ? Heading::targetForward : Heading::positionDelta;
    // The boom is written only when the heading mode changes.
    if (curHeading != heading) orbital->boom.heading = curHeading = heading;
    // A share of the way from midAngle, started afresh each step and not accumulated: a speed of
    // 20, a step of 0.02 s and a LerpSpeed of 5 give 0.2, or 0.4 in reverse.
    const float swing = speed / 10 * DeltaTime() * LerpSpeed * (reversing ? 2.f : 1.f);
    orbital->headingBias = speedAngle = Lerp(midAngle, reversing ? maxBackAngle : maxForwardAngle, swing);
}

void BikeCameraRig::MakeLive(VirtualCamera& chosen, CameraTiming timing) {
    brain->updateTiming = brain->blendTiming = timing;
    // Cleared for all three first, so that just the chosen one outranks the others.
    cam1->priority = cam2->priority = camF->priority = 0;
    chosen.priority = livePriority;
}

void BikeCameraRig::Watch(VirtualCamera& chosen, Object* anchor, Object* subject) {
    MakeLive(chosen, CameraTiming::physicsStep);
    chosen.follow = anchor;
    chosen.lookAt = subject;
    cam->cullingMask = everything;
}

void BikeCameraRig::LookThroughRider() {
    MakeLive(*camF, CameraTiming::lateFrame);
    // Without a camPar the camera follows the bike itself.
    camF->follow = camPar ? camPar : ridden;
    cam->cullingMask = layer;
}

void BikeCameraRig::FadeBots() {
    if (!BikeBotControl::Instance) return;
    const Vec3 eye = GetObject().DrawnPose().position;
    const Object* watched = target->target.Get();
    // Without a target the distance is infinite, so any bot near the camera can fade.
    const float watchedDistance = watched ? Distance(eye, watched->DrawnPose().position) : infinity;
    std::erase_if(botsShown, [](const BotShown& each) { return !each.bot; });
    for (Object* bot : BikeBotControl::Instance->ActiveBots()) {
        const float distance = Distance(eye, bot->DrawnPose().position + upAxis * riderMiddle);
        // Bots farther off than the target stay opaque. Nearer ones go from 0 at 1.5 m to 1 at 4
        // m, so 2.75 m gives 0.5.
        const float shown = distance < watchedDistance ? InverseLerp(hiddenWithin, fadedWithin, distance) : 1;
        // Most bots are far off and stay as they are, and a bot is many renderers: only a change is passed on.
        auto known = std::ranges::find_if(botsShown, [&](const BotShown& each) { return each.bot.Get() == bot; });
        // The -1 stands for a bot not yet tinted, so its first value differs and is passed on.
        if (known == botsShown.end()) known = botsShown.insert(botsShown.end(), {bot, -1});
        if (std::exchange(known->shown, shown) == shown) continue;
        for (MeshRenderer* renderer : bot->GetAllInTree<MeshRenderer>()) renderer->tint.a = shown;
    }
}

}  // namespace brakvel
