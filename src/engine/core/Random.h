#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace brakvel {

/// A seeded source that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// 0..1.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to, but without, `end`; `low` when there is no such number.
    int Range(int low, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

private:
    uint64_t Next();

    uint64_t state;
};

}  // namespace brakvel
