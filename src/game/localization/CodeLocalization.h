/*
 * Defines the language codes and their names, in matching order.
 */
#pragma once

#include <array>

namespace brakvel {

enum class CodeLocalization { en, es, pt };

constexpr auto EnumNames(CodeLocalization) { return std::array{"en", "es", "pt"}; }

}  // namespace brakvel
