/*
 * Orders ad units by price and picks the one whose floor fits a revenue target.
 */
#include "game/ads/Floors.h"

#include <algorithm>

namespace brakvel {

std::vector<StructID> SortedByFloor(std::vector<StructID> units) {
    std::ranges::stable_sort(units, [](const StructID& a, const StructID& b) { return a.CompareTo(b) < 0; });
    return units;
}

const StructID* ChooseFloor(const std::vector<StructID>& floors, double target, const StructID* benchmark) {
    if (benchmark && benchmark->isAvalible() && benchmark->Value >= target) return benchmark;
    // The first match is the cheapest only because the list is sorted. The result points into the
    // caller's vector.
    for (const StructID& floor : floors)
        if (floor.Value >= target) return &floor;
    return floors.empty() ? nullptr : &floors.back();
}

}  // namespace brakvel
