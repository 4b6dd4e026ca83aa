#pragma once

#include <string>

namespace brakvel {

struct AdValue;
struct MaxAdInfo;

/// What the revenue reports call the two platforms.
inline constexpr const char* maxPlatform = "applovin_max_sdk";
inline constexpr const char* admobPlatform = "admob_sdk";

void ReportMaxRevenue(const std::string& platform, const MaxAdInfo& ad);
void ReportAdmobRevenue(const std::string& platform, const AdValue& value);
/// For app-open and native ads, whose reports also name the network and are logged.
void ReportAndLogAdmobRevenue(const std::string& platform, const AdValue& value);

}  // namespace brakvel
