#pragma once

#include <string>

namespace brakvel {

struct AdValue;
struct MaxAdInfo;

/// The platform names of the revenue reports.
inline constexpr const char* maxAdapterForAdjust = "applovin_max_sdk";
inline constexpr const char* admobAdapterForAdjust = "admob_sdk";

void ReportMaxRevenue(const MaxAdInfo& ad);
void ReportAdmobRevenue(const AdValue& value, const std::string& platform = admobAdapterForAdjust);
/// For app-open and native ads, whose reports also name the network and are logged.
void ReportAndLogAdmobRevenue(const AdValue& value);

}  // namespace brakvel
