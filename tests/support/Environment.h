#pragma once

#include <cstdlib>

namespace brakvel {

/// A number by which a short test is run for longer by hand.
inline int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

}  // namespace brakvel
