#pragma once

#include <string_view>

namespace brakvel {

/// How many times the part stands in the text, apart.
inline int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace brakvel
