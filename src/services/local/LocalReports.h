/*
 * Analytics events and ad revenue both end up in the one event log, told apart by the service
 * names "analytics" and "attribution". No state is kept here between calls.
 */
#pragma once

#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

class LocalReports : public Analytics, public Attribution, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        std::vector<Json::Member> params;
        // The visitor makes Json from whichever type the parameter holds, and the log gets the
        // parameters in the order given.
        for (const Parameter& parameter : parameters)
            params.emplace_back(parameter.name,
                                std::visit([](const auto& value) { return Json(value); }, parameter.value));
        Record("analytics", name, std::move(params));
    }

    void TrackAdRevenue(const AdjustAdRevenue& revenue) override {
        Record("attribution", "ad_revenue",
               {{"source", revenue.source}, {"revenue", revenue.amount}, {"currency", revenue.currency}});
    }
};

}  // namespace brakvel
