#pragma once

#include <string>

namespace brakvel {

/// The game's content, found from where the running program is. Throws when it is not there.
std::string ShippedContentFolder();
/// Where this user's save and logs belong. Throws when the system names no such place.
std::string UserDataFolder();

}  // namespace brakvel
