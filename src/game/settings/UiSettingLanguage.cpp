/*
 * Applies the chosen language through `LocalizationManager`, whose current code also gives the
 * starting item.
 */
#include "game/settings/UiSettingLanguage.h"

#include "game/localization/LocalizationManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(UiSettingLanguage);

void UiSettingLanguage::Describe(Fields& fields) {
    StripSelector::Describe(fields);
    // `Choose` casts the index to the enum without a check, so the highest index is limited here.
    FIELD_IN(max, 0, static_cast<int>(CodeLocalization::pt));
    FIELD(sizeItem);
    FIELD(space);
}

int UiSettingLanguage::CurrentChoice() const { return static_cast<int>(LocalizationManager::code); }

void UiSettingLanguage::Choose(int index) {
    LocalizationManager::Instance->ChangeLanguage(static_cast<CodeLocalization>(index));
}

}  // namespace brakvel
