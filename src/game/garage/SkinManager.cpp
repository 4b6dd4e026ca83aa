/*
 * Lets the player try colours on the garage's bike while the committed one is kept apart. Enabling
 * the tab reads the purchases, refreshes the locks and selects the stored item. Each click goes to
 * the bike at once, but only an owned item becomes the committed colour and is stored. Disabling
 * the tab puts the committed colour back.
 */
#include "game/garage/SkinManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/garage/GaraManager.h"
#include "game/garage/SkinButtonUI.h"
#include "game/run/MotoInstance.h"

namespace brakvel {

BRAKVEL_COMPONENT(SkinManager);

void SkinManager::Describe(Fields& fields) {
    FIELD(upgradeState);
    REQUIRED(skinButtons);
    REQUIRED(buyButton);
    STATE(currentSkinIndex);
    STATE(currentSkinButtons);
    STATE(currentColor);
    STATE(selectedColor);
    STATE(indexColor);
    STATE(indexLedColor);
    STATE(indexDecor);
    OPERATION(OnClickSkin);
}

void SkinManager::OnEnable() {
    // Purchases must come first: InitData ends in a click on the stored item, which commits it
    // only if its button is already unlocked.
    InitDataUpgrade();
    UpdateUI();
    InitData();
}

void SkinManager::InitDataUpgrade() {
    // Item 0 has no purchase key, so its button has to be unlocked from the start.
    for (size_t item = 1; item < skinButtons.size(); ++item)
        if (Use<Preferences>().Has(Skins::PurchaseKey(upgradeState, static_cast<int>(item))))
            skinButtons[item]->isUnlocked = true;
}

void SkinManager::UpdateUI() {
    for (const auto& button : skinButtons) button->UpdateUI();
}

void SkinManager::InitData() {
    const auto stored = [&](UpgradeState tab) {
        return Use<Preferences>().GetIndex(Skins::SelectionKey(tab), skinButtons.size());
    };
    indexColor = stored(UpgradeState::color);
    indexLedColor = stored(UpgradeState::led);
    indexDecor = stored(UpgradeState::decor);
    OnClickSkin(stored(upgradeState));
}

void SkinManager::OnClickSkin(int index) {
    SelectColor(index);
    // Deselecting comes before selecting, so that a click on the item already chosen leaves it
    // selected.
    if (currentSkinButtons) currentSkinButtons->SetSelected(false);
    currentSkinButtons = skinButtons.at(static_cast<size_t>(index));
    currentSkinButtons->SetSelected(true);
    currentSkinIndex = index;
    // With red committed, a click on a locked green sets only selectedColor. currentColor stays
    // red, and red returns when the tab closes.
    if (OwnsSelected()) {
        currentColor = selectedColor;
        Use<Preferences>().SetInt(Skins::SelectionKey(upgradeState), index);
    }
    buyButton->SetActive(!OwnsSelected());
    ApplyCustom();
}

void SkinManager::SelectColor(int index) {
    if (index >= 0 && index < std::ssize(Skins::palette))
        selectedColor = Skins::palette[static_cast<size_t>(index)];
    else
        Log::Warning("Chỉ số màu không hợp lệ: {}", index);
}

void SkinManager::ApplyCustom() {
    if (upgradeState == UpgradeState::color) ChangeBikeColor();
    if (upgradeState == UpgradeState::led) ChangeLedColor();
}

void SkinManager::UnlockUpgrade() {
    currentSkinButtons->isUnlocked = true;
    // Repeats the click now that the item is owned, which runs the commit that was skipped while
    // it was locked and hides the buy button.
    OnClickSkin(currentSkinIndex);
}

bool SkinManager::OwnsSelected() const { return currentSkinButtons->isUnlocked; }

void SkinManager::PutOnBike(UpgradeState tab, const Color& color) {
    // Disabling a tab also comes through here, possibly when the garage or its bike is already
    // gone.
    if (GaraManager::Instance && GaraManager::Instance->moto) Skins::Apply(tab, color, *GaraManager::Instance->moto);
}

}  // namespace brakvel
