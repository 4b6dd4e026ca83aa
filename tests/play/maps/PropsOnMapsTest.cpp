/*
 * Loads every map in turn, gathers which of the listed component kinds occur on it, and at the end
 * names each kind that no map had.
 */
#include <set>

#include "Tour.h"

namespace brakvel {
namespace {

TEST(Props, EveryKindStandsOnSomeMap) {
    const std::vector<std::string> kinds{"BouncePad",        "RigidbodyRotator", "RotateGameObject", "SwitchLight",
                                         "Norotate",         "BalancePoint",     "RotateCamera",     "Spark",
                                         "CheckActive",      "MoveBoat",         "GetInShip",        "MapBuilding",
                                         "CheckPointManager"};
    std::set<std::string> seen;
    for (const std::string& map : mapNames) {
        Tour tour(map);
        // Inactive components count as well. The type found by name is dereferenced, so each
        // string must name an existing component type.
        for (const std::string& kind : kinds)
            if (!tour.GetWorld().FindAll(*ComponentType::Named(kind), true).empty()) seen.insert(kind);
    }
    for (const std::string& kind : kinds) EXPECT_TRUE(seen.contains(kind)) << kind;
}

}  // namespace
}  // namespace brakvel
