/*
 * Keeps the highlighted rider button and the rider on the stand in step. Opening the list selects
 * the garage's present rider again, and each selection clears the old highlight before it goes to
 * GaraManager, which changes the rider.
 */
#include "game/garage/ChooseRacer.h"

#include "engine/ui/ScrollView.h"
#include "game/garage/GaraManager.h"
#include "game/garage/SkinButtonUI.h"

namespace brakvel {

BRAKVEL_COMPONENT(ChooseRacer);

void ChooseRacer::Describe(Fields& fields) {
    REQUIRED(bikeItemUIs);
    REQUIRED(bikeScrollView);
    FIELD(content);
    STATE(currentItemUI);
    OPERATION(SelectItem);
}

void ChooseRacer::OnEnable() {
    SelectItem(GaraManager::Instance->riderIndex);
    bikeScrollView->ScrollToStart();
}

void ChooseRacer::SelectItem(int index) {
    if (currentItemUI) currentItemUI->SetSelected(false);
    currentItemUI = bikeItemUIs.at(static_cast<size_t>(index));
    currentItemUI->SetSelected(true);
    GaraManager::Instance->SelectCharacter(index);
}

}  // namespace brakvel
