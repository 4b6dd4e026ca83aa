/*
 * Boards that register before the start wait in a list, and Init passes them to Register again
 * once the service has started. A started service turns a board into a banner request to the test
 * ad server. The answer either hangs a poster and raises the loaded events, or raises the failed
 * event.
 */
#include "services/local/LocalPlacements.h"

#include "engine/render/MeshRenderer.h"
#include "services/GadsmePlacement.h"
#include "services/local/TestAdServer.h"

namespace brakvel {

namespace {

constexpr const char* network = "placements";
constexpr std::array posters{"models/ads/posters#soda", "models/ads/posters#tyres", "models/ads/posters#holiday"};

}  // namespace

void LocalPlacements::Init() {
    Record(network, "initialize");
    isStarted = true;
    // The flag must be up by now, or Register would put the boards straight back into the list.
    for (const auto& placement : std::exchange(waiting, {}))
        if (placement) Register(*placement);
}

void LocalPlacements::Register(GadsmePlacement& placement) {
    if (!isStarted) return waiting.push_back(placement);
    // The answer comes in a later frame, when the board may be gone, so the callbacks hold a
    // handle and test it.
    const Handle board(&placement);
    world.Use<TestAdServer>().Request(
        {network, AdFormat::banner, placement.placementId},
        [this, board](const TestAd&) {
            if (board) Fill(*board);
        },
        [this, board](const AdFailure&) {
            if (board) events.PlacementFailedEvent.Raise(*board);
        });
}

void LocalPlacements::Fill(GadsmePlacement& placement) {
    // With three posters the fourth board gets 3 % 3 = 0, the first one again.
    placement.poster->model = world.resources.Load<Model>(posters[postersHung++ % posters.size()]);
    events.PlacementLoadedEvent.Raise(placement);
    events.AdContentLoadedEvent.Raise({placement.placementId});
}

}  // namespace brakvel
