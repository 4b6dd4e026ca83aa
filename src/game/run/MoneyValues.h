#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace brakvel {

class Fields;

/// The remote record `money_values`.
struct MoneyValues {
    /// Nothing, and a line in the log, for a text that is empty or malformed or holds a negative amount.
    static std::optional<MoneyValues> Parse(std::string_view text);

    void Describe(Fields& fields);

    float startMoney = 0;  ///< the balance of a new player
    std::vector<float> bikesMoney;
    float saleOffMoney = 0;
    float firstDayMoney = 0;   ///< the first daily reward
    float unlockMapMoney = 0;  ///< the price of the dirt map
};

}  // namespace brakvel
