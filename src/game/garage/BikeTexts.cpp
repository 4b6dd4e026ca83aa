/*
 * Makes the words shown for a bike's description and price; a description with no localized
 * record, or with no localization manager to ask, is shown as it stands.
 */
#include "game/garage/BikeTexts.h"

#include "engine/core/Format.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {

std::string DescriptionText(const std::string& des) {
    const auto* record = LocalizationManager::Instance ? LocalizationManager::Instance->GetText(des) : nullptr;
    return record ? record->text : des;
}

std::string PriceText(float price) { return "Buy for $" + FormatFloat(price); }

}  // namespace brakvel
