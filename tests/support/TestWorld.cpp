/*
 * Sets up a world over the shipped content for a test, lets it instantiate templates from JSON
 * text, and steps it at 60 frames a second. The constructor puts in a virtual clock at a fixed
 * time, so no test depends on the day it runs.
 */
#include "support/TestWorld.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"

namespace brakvel {

TestWorld::TestWorld(std::string dataFolder, uint64_t seed)
    : world({ShippedContentFolder(), std::move(dataFolder), seed}) {
    world.Provide<Clock>(std::make_shared<VirtualClock>(*ParseTime("2027-01-05T09:00")));
    world.Use<Input>();
}

Object& TestWorld::Make(std::string_view json, const Placement& placement) {
    return world.Instantiate(*world.resources.Resolve<Template>(Json::Parse(json, "test")), placement);
}

void TestWorld::Run(float seconds) {
    // Run(0.5) gives 30 frames, and Run(0) is raised to one.
    for (int frames = std::max(1, RoundToInt(seconds * 60)); frames > 0; --frames) world.Frame(1.f / 60);
}

}  // namespace brakvel
