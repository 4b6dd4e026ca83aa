/*
 * Projects points of the world onto the screen and turns screen points back into rays. Both start
 * from the object's drawn pose and share `HalfExtent`, so a change to the lens reaches both. A
 * camera enters the world's `Stage` when enabled and leaves it when disabled; `Main` searches that
 * list, which is in order of enabling.
 */
#include "engine/render/Camera.h"

#include "engine/render/Stage.h"

namespace brakvel {

BRAKVEL_COMPONENT(Camera);

Camera* Camera::Main(World& world) {
    const std::vector<Camera*>& cameras = world.Use<Stage>().cameras;
    for (Camera* camera : cameras)
        if (camera->GetObject().HasTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Describe(Fields& fields) {
    FIELD_IN(fieldOfView, 1, 170);
    FIELD_IN(nearClip, 0.01, 100);
    FIELD_IN(farClip, 1, 100000);
    FIELD(cullingMask);
}

void Camera::OnEnable() { Use<Stage>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Use<Stage>().cameras, this); }

Vec2 Camera::HalfExtent() const {
    constexpr float designAspect = 16.f / 9;
    const Vec2 screen = glm::max(GetWorld().screenSize, Vec2(1));
    const float aspect = screen.x / screen.y;
    // On a screen narrower than 16:9 the height grows as the aspect shrinks, which holds the
    // width. At 4:3 the factor is 1.33, so 55 degrees gives half extents of 0.93 by 0.69, against
    // 0.93 by 0.52 at 16:9.
    const float halfHeight = std::tan(Radians(fieldOfView) / 2) * std::max(1.f, designAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Pose eye = GetObject().DrawnPose();
    const Vec3 seen = Inverse(eye.rotation) * (point - eye.position);
    const float depth = Sign(seen.z) * std::max(std::abs(seen.z), 1e-4f);
    const Vec2 fromCentre = Vec2(seen) / (HalfExtent() * depth);
    return {(fromCentre + 1.f) * 0.5f * GetWorld().screenSize, seen.z};
}

Ray Camera::RayThrough(const Vec2& screenPoint) const {
    const Pose eye = GetObject().DrawnPose();
    // Maps pixels to -1..1: on a screen of 1920 by 1080, (960, 540) becomes (0, 0), straight
    // ahead.
    const Vec2 fromCentre = screenPoint / GetWorld().screenSize * 2.f - 1.f;
    return {eye.position, eye.rotation * Normalized(Vec3(fromCentre * HalfExtent(), 1))};
}

}  // namespace brakvel
