/*
 * Builds one card for each bike in the catalogue and keeps the selected card, the texts beside it
 * and the bike on the stand in step. The cards are made once, on the first opening; later openings
 * select the garage's present bike again. SelectItem passes the choice to GaraManager, which swaps
 * the bike, and closing the list calls RevertChange to take back a bike that is not owned.
 */
#include "game/garage/ChooseBike.h"

#include <utility>

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/garage/BikeItemUI.h"
#include "game/garage/BikeSave.h"
#include "game/garage/BikeTexts.h"
#include "game/garage/GaraManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(ChooseBike);

void ChooseBike::Describe(Fields& fields) {
    REQUIRED(bikeData);
    REQUIRED(itemUIPrefab);
    FIELD(thumbView);
    REQUIRED(bikeName);
    REQUIRED(bikeDes);
    REQUIRED(bikePrice);
    REQUIRED(bikeScrollView);
    REQUIRED(content);
    STATE(bikeItemUIs);
    STATE(currentItemUI);
    STATE(hasInit);
    OPERATION(SelectItem);
}

void ChooseBike::OnEnable() {
    if (!std::exchange(hasInit, true)) Init();
    SelectItem(GaraManager::Instance->motoIndex);
    bikeScrollView->ScrollToStart();
}

void ChooseBike::Init() {
    // The number of cards made so far is the next position, so a card's index here equals its
    // bike's index in the catalogue.
    for (const Bike& bike : bikeData->BikeList) AddItem(bike, static_cast<int>(bikeItemUIs.size()));
}

void ChooseBike::AddItem(const Bike& bike, int position) {
    Object& card = GetWorld().Instantiate(*itemUIPrefab, {.parent = content.Get()});
    card.SetName("bike" + std::to_string(position));
    const Handle item(card.Get<BikeItemUI>());
    item->bikeID = position;
    item->Setup(TakePicture(GetWorld(), *bike.thumb, thumbView), bike.Name, bike.Des);
    // Position 0 counts as unlocked whatever the save says; RevertChange falls back to it.
    if (position == 0 || BikeSave(Use<Preferences>(), *bikeData).Owns(position))
        item->Unlock();
    else
        item->Lock();
    item->button->onClick.Listen(*this, [this, position] { SelectItem(position); });
    bikeItemUIs.push_back(item);
}

void ChooseBike::SelectItem(int index) {
    if (currentItemUI) currentItemUI->Unselected();
    currentItemUI = bikeItemUIs.at(static_cast<size_t>(index));
    bikeName->SetText(currentItemUI->name);
    bikeDes->SetText(DescriptionText(currentItemUI->des));
    currentItemUI->Selected();
    GaraManager::Instance->SelectBike(index);
    bikePrice->SetText(PriceText(bikeData->BikeList[static_cast<size_t>(index)].price));
}

void ChooseBike::UpdateUnlockBike() {
    // Not `currentItemUI`: the arrows of the main panel change the bike without this list.
    if (hasInit) bikeItemUIs.at(static_cast<size_t>(GaraManager::Instance->motoIndex))->Unlock();
}

void ChooseBike::RevertChange() {
    const Handle<GaraManager>& garage = GaraManager::Instance;
    // This also runs while the scene is torn down, when the garage may already be gone.
    const bool sceneIsEnding = !garage || !garage->IsLive();
    // With card 4 selected and still locked, bike 0 returns to the stand; with it unlocked, bike 4
    // stays.
    if (currentItemUI && !sceneIsEnding) garage->SelectBike(currentItemUI->isUnlock ? currentItemUI->bikeID : 0);
}

}  // namespace brakvel
