#pragma once

#include <string>

namespace brakvel {

class World;

/// Provides every service interface with its desktop stand-in. None of them touches a network.
/// `settingsFile` may be empty; one that is missing or faulty throws a ContentError.
void ProvideLocalServices(World& world, const std::string& settingsFile);

}  // namespace brakvel
