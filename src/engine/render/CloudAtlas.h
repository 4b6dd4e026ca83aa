#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// One texture of several clouds, one below the other, and of the sun. Its areas are as `AddCard` takes them.
namespace brakvel::CloudAtlas {

Asset<Texture> Paint();
/// Any number gives one of the clouds.
Vec4 Cloud(int number);
inline constexpr Vec4 sun{0, 5.f / 6, 0.5f, 1};

}  // namespace brakvel::CloudAtlas
