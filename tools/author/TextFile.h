#pragma once

#include <string>

#include "game/localization/LocalizationData.h"

namespace brakvel {

/// The text file for these tables, a line for each id. An id stays in the section that it has in the `present` file,
/// and new ones go to "imported". Throws when a text is not valid UTF-8.
std::string ComposeTextFile(const LocalizationData& tables, const Json& present);

}  // namespace brakvel
