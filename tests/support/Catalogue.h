#pragma once

#include <gtest/gtest.h>

#include <array>

namespace brakvel {

/// In the order of the catalogue, so a bike's place here is its "IndexMoto".
inline constexpr std::array bikeNames{"sparrow",   "zipper", "mudlark", "alleycat",
                                      "ridgeback", "baron",  "trident", "comet"};
inline constexpr int sparrow = 0, alleycat = 3, ridgeback = 4;

/// Runs a suite whose parameter is that place once for each bike.
#define FOR_EACH_BIKE(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Range(0, static_cast<int>(bikeNames.size())), \
                             [](const auto& info) { return bikeNames.at(info.param); })

}  // namespace brakvel
