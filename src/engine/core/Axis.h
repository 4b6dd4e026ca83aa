/*
 * The three axes and their names, in the same order.
 */
#pragma once

#include <array>

namespace brakvel {

enum class Axis { x, y, z };
constexpr auto EnumNames(Axis) { return std::array{"x", "y", "z"}; }

}  // namespace brakvel
