#pragma once

#include <vector>

#include "game/ads/DataAdsMediationConfig.h"

namespace brakvel {

/// A floor is the price of this many impressions; MAX reports the revenue of one.
inline constexpr int impressionsPerFloor = 1000;

/// Lowest first.
std::vector<StructID> SortedByFloor(std::vector<StructID> units);

/// The benchmark if it is available and reaches the target; else the lowest of the sorted floors that does; else the
/// highest. Nothing from an empty list.
const StructID* ChooseFloor(const std::vector<StructID>& floors, double target, const StructID* benchmark = nullptr);

}  // namespace brakvel
