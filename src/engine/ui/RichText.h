#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace brakvel {

class Resources;

struct Letter {
    char32_t character;
    std::optional<Color> color;  ///< from a tag
};

/// Decodes UTF-8 and works in `<color=...>` tags, which name a colour of the palette or give "#rrggbb".
/// A broken byte becomes the replacement character, and a colour that is not known changes nothing.
std::vector<Letter> ReadLetters(std::string_view text, Resources& resources);
std::string WithoutTags(std::string_view text);

}  // namespace brakvel
