/*
 * Looks up texts for display and fills numbered placeholders. Without a manager or a record, the
 * lookup logs the id and returns it as the text.
 */
#include "game/localization/Localized.h"

#include "engine/core/Log.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {

std::string Localized(std::string_view id) {
    const auto& manager = LocalizationManager::Instance;
    if (const auto* record = manager ? manager->GetText(id) : nullptr) return record->text;
    Log::Error("Missing text: {}", id);
    return std::string(id);
}

// "{1} of {0}" with the values "9" and "4" gives "4 of 9". A number without a value is copied as
// it stands, and inserted values are not searched for placeholders.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    while (!text.empty()) {
        const bool isPlaceholder = text.size() >= 3 && text[0] == '{' && text[2] == '}' && text[1] >= '0' &&
                                   static_cast<size_t>(text[1] - '0') < values.size();
        if (isPlaceholder)
            filled += values[text[1] - '0'];
        else
            filled += text[0];
        text.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return filled;
}

}  // namespace brakvel
