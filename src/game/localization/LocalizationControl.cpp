/*
 * Keeps a group of localized elements in step with the manager's static language code. Enabling
 * registers the control and catches up on a change missed while it was disabled; disabling takes
 * it off the manager's list. Elements are refreshed only when the stored code differs from the
 * current one.
 */
#include "game/localization/LocalizationControl.h"

#include "game/localization/ILocalization.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(LocalizationControl);

void LocalizationControl::Describe(Fields& fields) {
    FIELD(currentCode);
    fields.Field("localization", listed);
    OPERATION(ChangeLocalization);
    OPERATION(GetChildLocalization);
}

void LocalizationControl::Validate(const Json& data) {
    for (const auto& holder : listed) {
        auto* element = holder ? holder->Get<ILocalization>() : nullptr;
        if (!element) data.Fail("every object in \"localization\" needs a localized element");
        localization.push_back(dynamic_cast<Component*>(element));
    }
}

void LocalizationControl::OnEnable() {
    if (LocalizationManager::Instance) LocalizationManager::Instance->AddLocalizationControl(*this);
    ChangeLocalization();
}

void LocalizationControl::OnDisable() {
    if (LocalizationManager::Instance) LocalizationManager::Instance->RemoveLocalizationControl(*this);
}

void LocalizationControl::ChangeLocalization() {
    if (currentCode == LocalizationManager::code) return;
    // Stored before the refresh, so a nested call for the same language returns at once.
    currentCode = LocalizationManager::code;
    // Without named elements the list is rebuilt at each change, which picks up elements added
    // since the last one.
    if (listed.empty()) GetChildLocalization();
    for (const auto& component : localization)
        if (auto* element = dynamic_cast<ILocalization*>(component.Get())) element->ChangeLanguage();
}

void LocalizationControl::GetChildLocalization() {
    localization.clear();
    for (ILocalization* element : GetObject().GetAllInTree<ILocalization>(true))
        localization.push_back(dynamic_cast<Component*>(element));
}

}  // namespace brakvel
