#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakvel {

class Fields;

/// An AdMob unit with its price floor.
struct StructID {
    void Describe(Fields& fields);
    /// By rising `Value`.
    int CompareTo(const StructID& other) const { return (Value > other.Value) - (Value < other.Value); }
    bool isAvalible() const { return !Id.empty() && Value != -1; }

    std::string Id;
    float Value = 0;  ///< dollars for a thousand impressions; -1 switches a benchmark off
};

/// The waterfall of one format: the list from its highest floor down, then `IdHi`, then `IdMe`.
struct DataAdmobAutoFloor {
    void Describe(Fields& fields);

    std::vector<StructID> ListManualID;
    std::string IdHi;
    std::string IdMe;
};

/// The remote record `my_mediation`: which managers run, with which units and floors.
struct DataAdsMediationConfig {
    /// The values of `TypeMediation`. With any other, every request is ignored.
    enum Mode { sideBySide, waterfall, idle };

    void Describe(Fields& fields);

    int TypeMediation = sideBySide;
    int TypeOpenAds = 0;  ///< side by side: the app-open ad comes from MAX (0), from AdMob (1) or from nobody
    std::string MaxSDKKey;
    std::string IdOpenAds, IdFA, IdRW, IdBN;  ///< the MAX units
    std::string IdBNAdmob, IdOpenAdsAdmob;

    float TimeDelayLoad = 0;    ///< game seconds between the steps of a waterfall
    float TimeDelayReload = 0;  ///< and more of them before it starts over
    std::optional<DataAdmobAutoFloor> DataAdmobAutoFloorFA, DataAdmobAutoFloorRW, DataAdmobAutoFloorBN;
    std::vector<StructID> ListManualIDFA, ListManualIDRW, ListManualIDBN;

    float ValueAdd = 0;  ///< side by side: by how much an AdMob floor is to beat MAX
    std::vector<StructID> ListIDAddValueFA, ListIDAddValueRW, ListIDAddValueBN;
    StructID BenchmarkFA, BenchmarkRW;  ///< tried first after an AdMob ad was shown
};

/// The text of a record for the log: read as the record reader reads it, with the value of every member that it
/// would take for `MaxSDKKey` hidden, however the name is spelt. A text that the reader refuses shows only its size.
std::string WithSdkKeyMasked(std::string_view text);

}  // namespace brakvel
