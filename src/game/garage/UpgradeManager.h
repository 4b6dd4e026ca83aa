#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/garage/Skins.h"

namespace brakvel {

class Button;
class ScrollView;
class SkinManager;
struct Sprite;

/// The customisation panel and its three tabs.
class UpgradeManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ChangeStateViaButton(static_cast<int>(UpgradeState::color)); }

    void ChangeStateViaButton(int i);
    void ChangeStateButton(UpgradeState state);
    /// Shows the tab `currentState`.
    void ChangeState();
    SkinManager& CurrentTab() const;

    /// Each has two children: its look while it is not selected, and while it is.
    Handle<Button> colorButton, ledButton, decorButton;
    Asset<Sprite> defaultBG, pressBG;
    Handle<SkinManager> color, led, decor;
    Handle<ScrollView> colorScrollRect, ledScrollRect, decorScrollRect;

    UpgradeState currentState = UpgradeState::color;

private:
    struct Tab {
        UpgradeState state;
        Handle<Button> button;
        Handle<SkinManager> panel;
        Handle<ScrollView> row;
    };

    std::array<Tab, 3> Tabs() const;
};

}  // namespace brakvel
