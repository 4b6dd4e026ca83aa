#include "engine/camera/CameraDirector.h"

#include "engine/camera/CameraSystem.h"
#include "engine/render/Camera.h"

namespace brakvel {

BRAKVEL_COMPONENT(CameraDirector);

namespace {

bool IsSound(const Shot& shot) {
    const float numbers[] = {shot.position.x, shot.position.y, shot.position.z,  shot.rotation.x, shot.rotation.y,
                             shot.rotation.z, shot.rotation.w, shot.fieldOfView, shot.nearClip};
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

Shot Between(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t), std::min(from.nearClip, to.nearClip)};
}

}  // namespace

void CameraDirector::Describe(Fields& fields) {
    FIELD(updateTiming);
    FIELD(blendTiming);
    FIELD_IN(blendTime, 0, 60);
    STATE(live);
}

void CameraDirector::OnEnable() {
    camera = GetObject().Get<Camera>();
    Use<CameraSystem>().directors.push_back(this);
}

void CameraDirector::OnDisable() { std::erase(Use<CameraSystem>().directors, this); }

void CameraDirector::Direct(VirtualCamera& foremost) {
    const bool cut = (live.Get() != &foremost && HandOver(foremost)) || std::exchange(refused, false);
    Shot shot = foremost.Compose(Elapsed(updateTiming), cut);
    if (outgoing && !outgoing->HasSubject()) outgoing = nullptr;  // as after a respawn, perhaps far away
    if (outgoing) {
        blendProgress += Elapsed(blendTiming) / blendTime;
        shot = Between(outgoing->Compose(Elapsed(updateTiming), false), shot,
                       Eased(Ease::inOutQuad, Clamp01(blendProgress)));
        if (blendProgress >= 1) outgoing = nullptr;
    }
    Apply(shot);
}

/// True when the next camera has been idle, and so must begin afresh.
bool CameraDirector::HandOver(VirtualCamera& next) {
    const bool turnsBack = outgoing.Get() == &next;
    const bool blends = live && !live->cutsIn && !next.cutsIn && blendTime > 0;
    outgoing = blends ? live : nullptr;
    blendProgress = turnsBack ? 1 - blendProgress : 0;
    live = next;
    return !turnsBack;
}

float CameraDirector::Elapsed(CameraTiming timing) const {
    return timing == CameraTiming::physicsStep ? GetTime().delta : GetTime().realDelta;
}

void CameraDirector::Apply(const Shot& shot) {
    // What it follows may have flown off to infinity: the camera keeps its last sound pose, and starts afresh
    // from the next shot, since the damping of this one is spoilt.
    refused = !IsSound(shot);
    if (refused) return;
    GetObject().Place(shot.position, shot.rotation);
    camera->fieldOfView = shot.fieldOfView;
    camera->nearClip = shot.nearClip;
}

}  // namespace brakvel
