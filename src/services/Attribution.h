#pragma once

#include <string>

namespace brakvel {

struct AdjustAdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
};

/// Ties revenue to the campaign that brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace brakvel
