#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace brakvel {

template <class Key>
struct KeySpan {
    const Key& before;
    const Key& after;
    float fraction;
};

/// The two keys on either side of a time, in a list that is not empty and sorted by `time`. The ends hold.
template <class Key>
KeySpan<Key> KeysAround(const std::vector<Key>& keys, float time) {
    size_t next = 0;
    while (next + 1 < keys.size() && keys[next].time <= time) ++next;
    const Key& before = keys[next == 0 ? 0 : next - 1];
    return {before, keys[next], time >= keys[next].time ? 1 : InverseLerp(before.time, keys[next].time, time)};
}

}  // namespace brakvel
