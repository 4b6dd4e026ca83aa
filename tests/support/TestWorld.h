#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "support/FaultWatch.h"

namespace brakvel {

/// An empty world over the shipped content, with a virtual clock and no save.
struct TestWorld {
    explicit TestWorld(std::string dataFolder = {}, uint64_t seed = 1);

    /// Instantiates a template that is given as text.
    Object& Make(std::string_view json, const Placement& placement = {});
    /// Frames of 1/60 s; at least one.
    void Run(float seconds = 0);

    FaultWatch log;
    World world;
};

}  // namespace brakvel
