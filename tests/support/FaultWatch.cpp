/*
 * Checks the recording as it ends, with a non-fatal failure that quotes the first fault.
 */
#include "support/FaultWatch.h"

#include <gtest/gtest.h>

namespace brakvel {

FaultWatch::~FaultWatch() {
    const auto faults = LinesAt(Log::Level::fault);
    if (!faults.empty()) ADD_FAILURE() << faults.size() << " faults were logged, the first: " << faults.front();
}

}  // namespace brakvel
