#pragma once

namespace brakvel {

/// A component that shows something in the player's language. A LocalizationControl above it calls it.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual void ChangeLanguage() {}
};

}  // namespace brakvel
