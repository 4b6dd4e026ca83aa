/*
 * Stores the steering choice in the preferences and, where a HUD exists, switches its controls at
 * once.
 */
#include "game/settings/UISettingControl.h"

#include "engine/storage/Preferences.h"
#include "game/hud/UiManager.h"

namespace brakvel {
namespace {

constexpr std::string_view steeringKey = "SteeringType";
constexpr float itemWidth = 176;

}  // namespace

BRAKVEL_COMPONENT(UISettingControl);

// With nothing stored, the default of 1 selects the buttons.
bool UISettingControl::SteersByButtons(World& world) { return world.Use<Preferences>().GetInt(steeringKey, 1) == 1; }

// Item 0 puts the strip at -88, item 1 at -264.
float UISettingControl::StripX(int index) const { return -itemWidth * (static_cast<float>(index) + 0.5f); }

void UISettingControl::Choose(int index) {
    Use<Preferences>().SetInt(steeringKey, index);
    if (UiManager::instance) UiManager::instance->SwitchBikeControl(index == 1);
}

}  // namespace brakvel
