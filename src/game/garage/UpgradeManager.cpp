/*
 * Switches between the customisation tabs and gives callers the panel of the open one. A button's
 * index becomes currentState, the buttons are redrawn, and only the matching panel is left active.
 * Activation matters beyond looks: it makes a SkinManager load its stored item, and deactivation
 * makes it take back its try-on.
 */
#include "game/garage/UpgradeManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/garage/SkinManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(UpgradeManager);

void UpgradeManager::Describe(Fields& fields) {
    REQUIRED(colorButton);
    REQUIRED(ledButton);
    REQUIRED(decorButton);
    REQUIRED(defaultBG);
    REQUIRED(pressBG);
    REQUIRED(color);
    REQUIRED(led);
    REQUIRED(decor);
    REQUIRED(colorScrollRect);
    REQUIRED(ledScrollRect);
    REQUIRED(decorScrollRect);
    STATE(currentState);
    OPERATION(ChangeStateViaButton);
}

// The rows must keep the order of UpgradeState, because CurrentTab uses the state as an index: led
// is 1, so its row comes second.
std::array<UpgradeManager::Tab, 3> UpgradeManager::Tabs() const {
    return {{{UpgradeState::color, colorButton, color, colorScrollRect},
             {UpgradeState::led, ledButton, led, ledScrollRect},
             {UpgradeState::decor, decorButton, decor, decorScrollRect}}};
}

SkinManager& UpgradeManager::CurrentTab() const { return *Tabs().at(static_cast<size_t>(currentState)).panel; }

void UpgradeManager::ChangeStateViaButton(int i) {
    // An index out of range keeps the current tab, which is still shown again and scrolled to its
    // start below.
    if (i >= 0 && i < std::ssize(Tabs())) {
        currentState = static_cast<UpgradeState>(i);
        ChangeStateButton(currentState);
    }
    ChangeState();
}

void UpgradeManager::ChangeStateButton(UpgradeState state) {
    for (const Tab& tab : Tabs()) {
        const bool selected = tab.state == state;
        Object& button = tab.button->GetObject();
        Handle(button.Get<Image>())->sprite = selected ? pressBG : defaultBG;
        button.Children().at(0)->SetActive(!selected);
        button.Children().at(1)->SetActive(selected);
    }
}

void UpgradeManager::ChangeState() {
    for (const Tab& tab : Tabs()) {
        tab.panel->GetObject().SetActive(tab.state == currentState);
        // Scrolled after its panel has been activated, so a tab opens at its first items even if
        // it was left further along.
        if (tab.state == currentState) tab.row->ScrollToStart();
    }
}

}  // namespace brakvel
