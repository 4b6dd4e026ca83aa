/*
 * Changes the world's scene, at once through `Open` or over later frames through `LoadAsync`.
 * `LoadAsync` only records a request; one `Advance` loads the template, and a later one opens it
 * once activation is allowed. The shared `SceneLoad` carries progress to the caller and the
 * permission back.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace brakvel {

Scenes::Scenes(World& world)
    : world(world),
      names(ReadAs<std::vector<std::string>>(world.resources.Read("config/project")["scenes"], world.resources)) {}

int Scenes::ActiveIndex() const {
    const auto found = std::ranges::find(names, activeName);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Scenes::PathOf(std::string_view name) const {
    std::string path = Format("scenes/{}", name);
    if (!world.resources.Exists(path)) throw ContentError(Format("there is no scene \"{}\"", name));
    return path;
}

void Scenes::Open(std::string_view name) {
    const Asset<Template> scene = world.resources.Load<Template>(PathOf(name));
    world.ReplaceScene(*scene, [&] {
        activeName = name;
        pending = {};
    });
    sceneLoaded.Raise();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    // Called for its throw: an unknown name fails here and leaves a pending request untouched.
    PathOf(name);
    pending = {std::string(name), std::make_shared<SceneLoad>(), nullptr};
    return pending.load;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex) { return LoadAsync(names.at(buildIndex)); }

void Scenes::Advance() {
    if (!pending.load) return;
    if (!pending.scene) {
        pending.scene = world.resources.Load<Template>(PathOf(pending.name));
        pending.load->progress = 0.9f;
    } else if (pending.load->allowActivation) {
        // Emptied before opening, so a failing `Open` is not retried each frame and a request made
        // by a `sceneLoaded` listener survives.
        const auto ready = std::exchange(pending, {});
        Open(ready.name);
        ready.load->progress = 1;
        ready.load->isDone = true;
    }
}

}  // namespace brakvel
