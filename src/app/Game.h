#pragma once

#include <memory>
#include <string>

#include "engine/scene/World.h"

namespace brakvel {

class Clock;

struct GameOptions {
    std::string dataFolder;  ///< empty: the user's
    std::string scene;       ///< empty: the loading screen
    std::string servicesFile;
    Vec2 size{1280, 720};
    uint64_t seed = 1;
};

/// The one place where engine, services and game are put together. It draws nothing.
class Game {
public:
    /// Opens the save and the services. Throws when the game cannot run.
    Game(GameOptions options, std::shared_ptr<Clock> clock);
    ~Game();

    /// Makes the persistent objects and opens the first scene.
    void Start();

    World& GetWorld() { return world; }

private:
    void StartServicesAtOnce();

    const GameOptions options;
    World world;
};

}  // namespace brakvel
