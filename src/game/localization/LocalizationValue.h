#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/localization/ILocalization.h"

namespace brakvel {

class Text;

/// Shows the text of an id. A Text that content leaves empty is filled in at creation.
class LocalizationValue : public Component, public ILocalization {
public:
    struct LocalizationValueData {
        std::string idText;
    };

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnCreate() override;
    void ChangeLanguage() override;

    Handle<Text> txt;  ///< by default the one on its own object
    Event onChange;    ///< after every refresh, also without an id
    std::string idText;

private:
    void ShowText();
};

}  // namespace brakvel
