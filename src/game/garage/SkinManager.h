#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/garage/Skins.h"

namespace brakvel {

class SkinButtonUI;

/// One tab of the customisation. Any item can be tried on; only an owned one stays on when the tab closes.
class SkinManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { RevertChange(); }

    /// Unlocks the items that have been bought.
    void InitDataUpgrade();
    void UpdateUI();
    /// Selects the stored item.
    void InitData();
    void OnClickSkin(int index);
    void SelectColor(int index);
    void ApplyCustom();
    void ChangeBikeColor() { PutOnBike(UpgradeState::color, selectedColor); }
    void ChangeLedColor() { PutOnBike(UpgradeState::led, selectedColor); }
    void RevertChange() { PutOnBike(upgradeState, currentColor); }
    /// The selected item has been bought.
    void UnlockUpgrade();
    bool OwnsSelected() const;

    UpgradeState upgradeState = UpgradeState::color;
    std::vector<Handle<SkinButtonUI>> skinButtons;  ///< in the palette's order
    Handle<Object> buyButton;

    int currentSkinIndex = 0;
    Handle<SkinButtonUI> currentSkinButtons;
    Color currentColor{0, 0, 0, 0};   ///< committed
    Color selectedColor{0, 0, 0, 0};  ///< being tried on
    int indexColor = 0, indexLedColor = 0, indexDecor = 0;

private:
    static void PutOnBike(UpgradeState tab, const Color& color);
};

}  // namespace brakvel
