#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace brakvel {

/// Spaces out the retries of a failing load: 2, 4, 8, 16, 32 and from then on 64 game seconds.
class Backoff {
public:
    /// Counts a failure. The retry replaces one that is still waiting, so restarts don't multiply them.
    void Retry(Component& owner, std::function<void()> load) {
        ++failures;
        waiting.Stop();
        waiting = owner.After(static_cast<float>(1 << std::min(failures, mostDoublings)), std::move(load));
    }
    void Reset() { failures = 0; }

    friend Json WriteValue(const Backoff& backoff) { return backoff.failures; }

private:
    static constexpr int mostDoublings = 6;

    int failures = 0;
    Task waiting;
};

}  // namespace brakvel
