/*
 * In the camera phase, picks the camera of highest priority and has each director work with it.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraDirector.h"
#include "engine/scene/Guard.h"

namespace brakvel {

void CameraSystem::Run(Phase phase) {
    if (phase != Phase::camera || cameras.empty()) return;
    // The check for an empty list must come first, as its end cannot be dereferenced.
    VirtualCamera& foremost = **std::ranges::max_element(cameras, {}, &VirtualCamera::priority);
    for (CameraDirector* director : directors) Guarded(director, [&] { director->Direct(foremost); });
}

}  // namespace brakvel
