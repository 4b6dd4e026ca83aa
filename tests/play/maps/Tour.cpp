/*
 * Starts a Play whose save is past the tutorial and has the wanted bike selected. Settle runs
 * after the first load and again after each Return, since a reloaded scene brings back its own
 * bots.
 */
#include "Tour.h"

#include "game/run/GameManager.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel {

namespace {

PlaySettings SettingsFor(const std::string& scene, int bike, std::vector<std::string> preferences) {
    preferences.insert(preferences.end(), {"Tut=1", Format("IndexMoto={}", bike)});
    return {.scene = scene, .preferences = std::move(preferences)};
}

}  // namespace

Tour::Tour(const std::string& scene, int bike, std::vector<std::string> preferences)
    : Play(SettingsFor(scene, bike, std::move(preferences))) {
    Settle();
}

void Tour::Return() {
    Restart({.scene = std::string(Scene())});
    Settle();
}

void Tour::Settle() {
    // Set before time passes, so that the settling time runs with the bot limit at zero.
    BikeBotControl::Instance->maxBot = 0;
    Step(1.3f);
}

void Tour::StartAt(const Vec2& point, float yaw, float speed) { Place(Land().OnGround(point), yaw, speed); }

void Tour::Visit(const Object& object) {
    Place(object.Position(), 0, 0);
    Step(0.1f);
}

void Tour::GoHome() { Visit(*GameManager::Instance->posSpawn); }

void Tour::ResetRun() {
    // During a run the reset button is reached through the pause menu; once the run has ended it
    // is tapped directly.
    if (!RunEnded()) TapWhenReady("UiManager.ShowPause");
    TapWhenReady("UiManager.ResetBtn");
    Step(0.5f);
}

}  // namespace brakvel
