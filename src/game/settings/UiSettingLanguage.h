#pragma once

#include "game/settings/StripSelector.h"

namespace brakvel {

/// Chooses the language; an item's index is its code.
class UiSettingLanguage : public StripSelector {
public:
    void Describe(Fields& fields) override;

    int max = 2;  ///< the highest index
    float sizeItem = 176;
    float space = 88;

protected:
    int ItemCount() const override { return max + 1; }
    float StripX(int index) const override { return -space - (space + sizeItem) * static_cast<float>(index); }
    int CurrentChoice() const override;
    void Choose(int index) override;
};

}  // namespace brakvel
