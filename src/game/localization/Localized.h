#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace brakvel {

/// The text of an id in the player's language. A missing one is logged, and its id stands in for it.
std::string Localized(std::string_view id);

/// Puts the values in place of "{0}", "{1}" and so on. Any other brace stays as it is, so no text can make this fail.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

/// `Localized("btn_sell", FormatN0(price))`.
template <class... Values>
std::string Localized(std::string_view id, const Values&... values) {
    const std::string texts[] = {Format("{}", values)...};
    return FillPlaceholders(Localized(id), texts);
}

}  // namespace brakvel
