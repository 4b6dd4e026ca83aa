/*
 * Finds the folder that the game reads from and the one that it writes to, by asking SDL and
 * turning a failure into an exception.
 */
#include "engine/platform/Folders.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

std::filesystem::path Taken(char* path, const char* what) {
    // Owns SDL's string before the check and the copy, so that it is freed on every way out.
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    if (!path) throw std::runtime_error(Format("{} cannot be found: {}", what, SDL_GetError()));
    return path;
}

}  // namespace

std::string ShippedContentFolder() {
    const std::filesystem::path program = Taken(SDL_GetBasePath(), "the program's folder");
    // For a program in /usr/bin this tries /usr/bin/share/brakvel/content, then
    // /usr/share/brakvel/content.
    for (const char* prefix : {".", ".."}) {
        const auto folder = (program / prefix / "share/brakvel/content").lexically_normal();
        if (std::filesystem::is_directory(folder)) return folder.string();
    }
    throw std::runtime_error(Format("there is no share/brakvel/content in or beside {}", program.string()));
}

std::string UserDataFolder() { return Taken(SDL_GetPrefPath("", "brakvel-ride"), "a folder for the save").string(); }

}  // namespace brakvel
