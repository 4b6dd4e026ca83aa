/*
 * Turns a text of money amounts into a record, or logs the reason and gives nothing when it cannot
 * be read or an amount is negative.
 */
#include "game/run/MoneyValues.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace brakvel {

void MoneyValues::Describe(Fields& fields) {
    FIELD(startMoney);
    FIELD(bikesMoney);
    FIELD(saleOffMoney);
    FIELD(firstDayMoney);
    FIELD(unlockMapMoney);
}

std::optional<MoneyValues> MoneyValues::Parse(std::string_view text) {
    try {
        const auto values = ParseRecord<MoneyValues>(text, "money_values");
        std::vector<float> amounts = values.bikesMoney;
        amounts.insert(amounts.end(),
                       {values.startMoney, values.saleOffMoney, values.firstDayMoney, values.unlockMapMoney});
        // The list holds the four single amounts even when there are no bikes, so the minimum is
        // never taken of an empty range.
        if (std::ranges::min(amounts) >= 0) return values;
        Log::Error("money_values: an amount is negative");
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

}  // namespace brakvel
