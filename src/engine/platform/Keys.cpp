/*
 * Looks a key up by name and returns SDL's own spelling, the same that Window feeds to Input.
 */
#include "engine/platform/Keys.h"

#include <SDL.h>

#include <stdexcept>

namespace brakvel {

std::string KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument("unknown key \"" + name + "\"");
    return SDL_GetScancodeName(code);
}

}  // namespace brakvel
