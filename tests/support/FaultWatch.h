#pragma once

#include "engine/core/Log.h"

namespace brakvel {

/// Records the log, and fails the test if a component's call ended in an exception. Clear `lines` to pardon one.
struct FaultWatch : Log::Recording {
    ~FaultWatch();
};

}  // namespace brakvel
