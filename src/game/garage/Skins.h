#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"

namespace brakvel {

class MotoInstance;
class Preferences;

/// A tab of the customisation.
enum class UpgradeState { color, led, decor };
constexpr auto EnumNames(UpgradeState) { return std::array{"color", "led", "decor"}; }

/// The items of the customisation: their colours, how they are stored, and where they go on a bike.
namespace Skins {

inline constexpr float price = 500;
inline constexpr std::array<Color, 9> palette{{
    white,
    {1, 235 / 255.f, 4 / 255.f},  // yellow
    {1, 0, 0},                    // red
    {1, 0.4f, 0.7f},              // pink
    {0, 1, 0},                    // green
    {0, 1, 1},                    // cyan
    {0, 0, 1},                    // blue
    {0.6f, 0, 0.8f},              // purple
    black,
}};

/// The preference that holds a tab's committed item.
std::string SelectionKey(UpgradeState tab);
/// The preference that exists while an item is owned. Item 0 needs none.
std::string PurchaseKey(UpgradeState tab, int item);

/// Colours the material that all the bikes of the catalogue share for this tab. Decor has none.
void Apply(UpgradeState tab, const Color& color, const MotoInstance& bike);
/// Gives the bikes the colours that the player left them in.
void ApplyStored(const Preferences& preferences, const MotoInstance& bike);

}  // namespace Skins
}  // namespace brakvel
