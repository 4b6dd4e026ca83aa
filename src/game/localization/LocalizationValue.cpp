/*
 * Puts the localized text of an id into a Text, at creation if that is still empty and again at
 * each language change. Validate finds the Text and refuses an id without one, which lets ShowText
 * use it unchecked.
 */
#include "game/localization/LocalizationValue.h"

#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localized.h"

namespace brakvel {

BRAKVEL_COMPONENT(LocalizationValue);

void LocalizationValue::Describe(Fields& fields) {
    FIELD(txt);
    FIELD(onChange);
    FIELD(idText);
}

void LocalizationValue::Validate(const Json& data) {
    if (!txt) txt = GetObject().Get<Text>();
    if (!txt && !idText.empty()) data.Fail("there is no Text to show \"" + idText + "\" in");
}

void LocalizationValue::OnCreate() {
    // Text that content has written stays until the first refresh.
    if (LocalizationManager::Instance && txt && txt->text.empty()) ShowText();
}

void LocalizationValue::ChangeLanguage() {
    if (!LocalizationManager::Instance) return;
    ShowText();
    onChange.Invoke();
}

void LocalizationValue::ShowText() {
    if (!idText.empty()) txt->SetText(Localized(idText));
}

}  // namespace brakvel
