#pragma once

#include <string>

namespace brakvel {

struct AdjustAdRevenue {
    void SetRevenue(double newAmount, std::string newCurrency) {
        amount = newAmount;
        currency = std::move(newCurrency);
    }

    std::string source;
    double amount = 0;
    std::string currency = {};
};

/// Ties revenue to the campaign that brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace brakvel
