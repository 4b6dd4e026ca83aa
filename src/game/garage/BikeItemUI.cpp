/*
 * Fills one card of the bike list and switches its look between selected or not and locked or not.
 * The two states are independent, and the card only displays them: ChooseBike decides both and
 * remembers which card is current.
 */
#include "game/garage/BikeItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/SelectionScale.h"

namespace brakvel {

BRAKVEL_COMPONENT(BikeItemUI);

void BikeItemUI::Describe(Fields& fields) {
    REQUIRED(backGround);
    REQUIRED(icon);
    REQUIRED(selectBackGround);
    REQUIRED(unselectBackGround);
    REQUIRED(khungXanh);
    REQUIRED(lockIcon);
    REQUIRED(caption);
    REQUIRED(button);
    STATE(bikeID);
    STATE(name);
    STATE(des);
    STATE(isUnlock);
}

// Leaves the card unselected but does not touch the lock, so the caller must follow with Unlock or
// Lock.
void BikeItemUI::Setup(Asset<Texture> sprite, std::string newName, std::string newDes) {
    icon->texture = std::move(sprite);
    icon->SetNativeSize();
    name = std::move(newName);
    des = std::move(newDes);
    caption->SetText(name);
    Unselected();
}

void BikeItemUI::ShowSelected(bool selected) {
    ScaleAsSelected(*Handle(GetObject().Get<UiRect>()), selected);
    backGround->sprite = selected ? selectBackGround : unselectBackGround;
    khungXanh->SetActive(selected);
}

void BikeItemUI::ShowUnlocked(bool unlocked) {
    isUnlock = unlocked;
    lockIcon->SetActive(!unlocked);
}

}  // namespace brakvel
