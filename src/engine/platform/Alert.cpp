#include "engine/platform/Alert.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace brakvel {

bool ShowAlert(const std::string& title, const std::string& message) {
    // With the video started, the box comes from the display that the game itself would use, at the first try.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool shown =
        started && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    if (!shown) Log::Warning("The message cannot be shown in a window: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

}  // namespace brakvel
