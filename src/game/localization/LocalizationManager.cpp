#include "game/localization/LocalizationManager.h"

#include "game/localization/LocalizationControl.h"

namespace brakvel {

BRAKVEL_COMPONENT(LocalizationManager);

void LocalizationManager::Describe(Fields& fields) {
    REQUIRED(data);
    FIELD(codeDefault);
    FIELD(googleSheetID);
    STATE(code);
    STATE(listControls);
    OPERATION(ChangeLanguage);
}

void LocalizationManager::OnCreate() {
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    data->InitDefault();
    code = codeDefault;
    data->LoadLocalization(codeDefault);
    Instance = this;
    GetObject().MakePersistent();
}

void LocalizationManager::OnDestroy() {
    if (Instance.Get() == this) code = CodeLocalization::en;
}

const LocalizationData::LocalizationText* LocalizationManager::GetText(std::string_view id) const {
    return data->GetTextLocalization(id);
}

void LocalizationManager::ChangeLanguage(CodeLocalization language) {
    code = language;
    data->LoadLocalization(language);
    const auto registered = listControls;  // a refresh may show or hide other controls
    for (const auto& control : registered)
        if (control) control->ChangeLocalization();
}

void LocalizationManager::AddLocalizationControl(LocalizationControl& control) {
    ClearNull();
    if (std::ranges::count(listControls, Handle(control)) == 0) listControls.push_back(control);
}

void LocalizationManager::RemoveLocalizationControl(LocalizationControl& control) {
    std::erase(listControls, Handle(control));
}

void LocalizationManager::ClearNull() {
    std::erase_if(listControls, [](const auto& control) { return !control; });
}

}  // namespace brakvel
