#include "engine/platform/Alert.h"

#include <SDL.h>

namespace brakvel {

bool ShowAlert(const std::string& title, const std::string& message) {
    // The library shows one even before it is started, and cleans up after it.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace brakvel
