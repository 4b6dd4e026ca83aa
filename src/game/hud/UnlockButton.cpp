/*
 * Fills one stunt's lock with wheelie time and opens it when full. Unlock reports to UiManager at
 * once, but the button accepts presses only after the animation calls DoneUnlock, or when it is
 * next enabled.
 */
#include "game/hud/UnlockButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimation.h"
#include "game/hud/UiManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(UnlockButton);

void UnlockButton::Describe(Fields& fields) {
    REQUIRED(ObjLock);
    REQUIRED(fill);
    REQUIRED(btn);
    REQUIRED(animator);
    FIELD(isLocked);
    FIELD_IN(timeUnlock, 0.1, 600);
    OPERATION(DoneUnlock);
}

void UnlockButton::OnEnable() {
    ShowLock(isLocked);
    fill->fillAmount = 0;
}

void UnlockButton::FillUnlock(float time) {
    if (!isLocked) return;
    // With timeUnlock at 5, 2.5 seconds fill half and 5 unlock.
    fill->fillAmount = Clamp01(time / timeUnlock);
    if (fill->fillAmount >= 1) Unlock();
}

void UnlockButton::Unlock() {
    // Cleared first, so later calls to FillUnlock return early and the unlock is reported once.
    isLocked = false;
    animator->SetEnabled(true);
    UiManager::instance->ShowUnlock();
}

void UnlockButton::ShowLock(bool locked) {
    animator->SetEnabled(false);
    ObjLock->SetActive(locked);
    btn->interactable = !locked;
}

}  // namespace brakvel
