/*
 * Shows one object at start if the preferences began anew, and keeps another visible for as long
 * as saving fails.
 */
#include "game/launch/SaveNotice.h"

#include "engine/storage/Preferences.h"

namespace brakvel {

BRAKVEL_COMPONENT(SaveNotice);

void SaveNotice::Describe(Fields& fields) {
    REQUIRED(notice);
    REQUIRED(unsaved);
}

void SaveNotice::OnStart() { notice->SetActive(Use<Preferences>().StartedAnew()); }

void SaveNotice::OnFrame() {
    const bool failing = Use<Preferences>().SavingFails();
    if (unsaved->IsSelfActive() != failing) unsaved->SetActive(failing);
}

}  // namespace brakvel
