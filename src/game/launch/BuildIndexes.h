#pragma once

namespace brakvel {

// Places in the scene list of config/project.
inline constexpr int loadingSceneIndex = 0;
inline constexpr int garageSceneIndex = 1;
inline constexpr int firstRideSceneIndex = 2;

}  // namespace brakvel
