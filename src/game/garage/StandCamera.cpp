/*
 * Aims at the subject, then turns away just enough for it to appear at the picture's place. That
 * place is eased in real time.
 */
#include "game/garage/StandCamera.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace brakvel {

BRAKVEL_COMPONENT(StandCamera);

void StandCamera::Describe(Fields& fields) {
    REQUIRED(camera);
    REQUIRED(subject);
    REQUIRED(picture);
    FIELD_IN(smoothTime, 0.01, 5);
}

void StandCamera::OnLateFrame() {
    const Vec3 wanted{picture->at, 0};
    // The first frame starts at the wanted place, so the view does not glide in.
    place = SmoothDamp(place.value_or(wanted), wanted, velocity, smoothTime, GetTime().realDelta);

    const Vec2 screen = GetWorld().screenSize;
    // Canvas units become pixels, then a share of half the screen, then a slope. At scale 1, 250
    // units on a screen 1000 wide are 0.5; a half extent of 0.4 makes that 0.2, about 11 degrees.
    const Vec2 slope = Vec2{*place} * Canvas::ScaleFor(screen) / (screen / 2.f) * camera->HalfExtent();
    const Vec3 atSubject = EulerAngles(LookRotation(subject->Position() - GetObject().Position()));
    GetObject().SetRotation(Euler(atSubject + Vec3{Degrees(std::atan(slope.y)), -Degrees(std::atan(slope.x)), 0}));
}

}  // namespace brakvel
