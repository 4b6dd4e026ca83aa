/*
 * The weights that text can have, with their names in enumerator order.
 */
#pragma once

#include <array>

namespace brakvel {

enum class FontWeight { regular, semiBold, bold, extraBold, blackItalic };
constexpr auto EnumNames(FontWeight) { return std::array{"regular", "semiBold", "bold", "extraBold", "blackItalic"}; }

}  // namespace brakvel
