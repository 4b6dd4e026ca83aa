/*
 * Draws one item as chosen or not, and locked or not. The choice comes as an argument, but the
 * lock follows isUnlocked, so whoever changes that flag must call UpdateUI or SetSelected to make
 * it visible.
 */
#include "game/garage/SkinButtonUI.h"

#include "engine/ui/Image.h"
#include "game/garage/SelectionScale.h"

namespace brakvel {

BRAKVEL_COMPONENT(SkinButtonUI);

void SkinButtonUI::Describe(Fields& fields) {
    FIELD(bgImage);
    FIELD(unSelectedSprite);
    FIELD(selectedSprite);
    REQUIRED(lockIcon);
    REQUIRED(selectionOutline);
    REQUIRED(button);
    FIELD(isUnlocked);
}

void SkinButtonUI::SetSelected(bool isSelected) {
    if (bgImage) bgImage->sprite = isSelected ? selectedSprite : unSelectedSprite;
    UpdateUI();
    selectionOutline->SetActive(isSelected);
    ScaleAsSelected(*button, isSelected);
}

void SkinButtonUI::UpdateUI() { lockIcon->SetActive(!isUnlocked); }

}  // namespace brakvel
