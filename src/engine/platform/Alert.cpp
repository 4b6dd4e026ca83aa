#include "engine/platform/Alert.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace brakvel {

bool ShowAlert(const std::string& title, const std::string& message) {
    // The library shows one even before it is started, and cleans up after it.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return true;
    Log::Warning("The message cannot be shown in a window: {}", SDL_GetError());
    return false;
}

}  // namespace brakvel
