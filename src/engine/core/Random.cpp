/*
 * Numbers come from a 64-bit counter that Next steps and scrambles, so the seed and the order of
 * calls fix the results.
 */
#include "engine/core/Random.h"

namespace brakvel {

uint64_t Random::Next() {  // SplitMix64
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the result stays below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Random::Range(int low, int end) {
    if (end <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{end} - low)));
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1) return point;
    }
}

}  // namespace brakvel
