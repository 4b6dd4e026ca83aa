#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/localization/CodeLocalization.h"

namespace brakvel {

/// Sits on a root of the interface and refreshes its localized elements whenever they show another language than the
/// player's.
class LocalizationControl : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeLocalization();
    /// Lists every ILocalization on the object and below it, inactive ones included.
    void GetChildLocalization();

    CodeLocalization currentCode = CodeLocalization::en;  ///< what its elements show now
    std::vector<Handle<Component>> localization;

private:
    /// The elements that content names. Without any it serves whatever is below it at the time of a change.
    std::vector<Handle<Object>> listed;
};

}  // namespace brakvel
