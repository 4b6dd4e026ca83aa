#include "app/Game.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Folders.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/launch/InitRemotePimAds.h"
#include "services/local/LocalServices.h"

namespace brakvel {
namespace {

/// Frames. Like a language button on the loading screen, a direct start does not wait for ever on slow services.
constexpr int longestStartUp = 60 * 60;

}  // namespace

Game::Game(GameOptions gameOptions, std::shared_ptr<Clock> clock)
    : options(std::move(gameOptions)),
      world(
          {ShippedContentFolder(), options.dataFolder.empty() ? UserDataFolder() : options.dataFolder, options.seed}) {
    if (!options.scene.empty() && !world.resources.Exists("scenes/" + options.scene))
        throw ContentError(Format("there is no scene \"{}\"", options.scene));
    world.screenSize = options.size;
    world.Provide<Clock>(std::move(clock));
    world.Use<Input>();
    world.Use<Physics>();  // a faulty config/physics stops the launch, and does not fail each body that needs it
    Log::OpenFile(world.settings.dataFolder + "/game.log");
    world.Use<Preferences>();
    ProvideLocalServices(world, options.servicesFile);
}

Game::~Game() { Log::OpenFile({}); }

void Game::Start() {
    world.Instantiate("templates/persistent").MakePersistent();
    if (options.scene.empty()) return world.scenes.Open(world.scenes.Names().front());
    StartServicesAtOnce();
    world.scenes.Open(options.scene);
}

void Game::StartServicesAtOnce() {
    InitRemotePimAds& services = *world.FindFirst<InitRemotePimAds>();
    const Task startUp = services.Start(services.Init());
    for (int frame = 0; frame < longestStartUp && startUp.IsRunning(); ++frame) world.Frame(1.f / 60);
    AdsManager::instance->ShowFirstBanner();  // in the loading screen's stead
}

}  // namespace brakvel
