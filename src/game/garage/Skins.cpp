/*
 * Names the preferences of the customisation and colours a bike's materials. Apply serves a single
 * try-on, while ApplyStored sends the stored body and light colours through it. The key texts are
 * part of the players' saved data, so changing them would lose choices and purchases.
 */
#include "game/garage/Skins.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/storage/Preferences.h"
#include "game/bicycle/BicycleController.h"
#include "game/motorbike/MotoController.h"
#include "game/run/MotoInstance.h"

namespace brakvel::Skins {
namespace {

void ApplyToNeon(const Color& color, const MotoInstance& bike) {
    // The two kinds of bike keep this material in different controllers, so isCycle must agree
    // with the one that is set.
    const auto& neon = bike.isCycle ? bike.controller->neonLightMaterial : bike.moto_controller->neonLightMaterial;
    if (neon && neon->HasColor("_EmisColor"))
        neon->SetColor("_EmisColor", color);
    else
        Log::Warning("Shader không có _EmissiveColor");
}

}  // namespace

std::string SelectionKey(UpgradeState tab) {
    // The names stand in the order of the enum, whose value is the index.
    return std::array{"indexColor", "indexLedColor", "indexDecor"}.at(static_cast<size_t>(tab));
}

// Item 3 of the led tab gives "indexLedColor3".
std::string PurchaseKey(UpgradeState tab, int item) { return SelectionKey(tab) + std::to_string(item); }

void Apply(UpgradeState tab, const Color& color, const MotoInstance& bike) {
    if (tab == UpgradeState::color && bike.colorMaterial) bike.colorMaterial->color = color;
    if (tab == UpgradeState::led) ApplyToNeon(color, bike);
}

void ApplyStored(const Preferences& preferences, const MotoInstance& bike) {
    for (const UpgradeState tab : {UpgradeState::color, UpgradeState::led})
        Apply(tab, palette[static_cast<size_t>(preferences.GetIndex(SelectionKey(tab), palette.size()))], bike);
}

}  // namespace brakvel::Skins
