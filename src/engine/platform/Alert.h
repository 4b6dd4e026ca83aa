#pragma once

#include <string>

namespace brakvel {

/// Shows the message in a window of its own, and returns once the player has closed it. False when there is no
/// display to show it on.
bool ShowAlert(const std::string& title, const std::string& message);

}  // namespace brakvel
