#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace brakvel {

/// 0..1 as 0..255.
inline uint8_t ToByte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f); }

/// As vertices and pixels hold it.
inline std::array<uint8_t, 4> ToBytes(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace brakvel
