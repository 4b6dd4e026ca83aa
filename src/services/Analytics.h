/*
 * An interface that takes each event as a name with a list of named parameters and returns
 * nothing, so a caller does not learn whether it arrived. The constants hold the names used for ad
 * impressions.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brakvel {

/// Usage events, sent without acknowledgement.
class Analytics {
public:
    struct Parameter {
        std::string name;
        // The type given is the type kept: 1 goes in as an int and 1.0 as a double.
        std::variant<std::string, int, double> value;
    };

    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterAdSource = "ad_source";

    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace brakvel
