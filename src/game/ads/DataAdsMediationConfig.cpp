#include "game/ads/DataAdsMediationConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/scene/Fields.h"

namespace brakvel {

namespace {

constexpr std::string_view hiddenValue = "***";

/// As the record reader matches a member to `MaxSDKKey`: in any case, once its escapes are read.
bool IsSdkKeyName(std::string_view name) { return EqualButForCase(name, "MaxSDKKey"); }

/// At any depth, so that a key is hidden wherever a record may carry one.
Json WithSdkKeyHidden(const Json& value) {
    if (value.IsList()) {
        std::vector<Json> items;
        for (const Json& item : value.Items()) items.push_back(WithSdkKeyHidden(item));
        return Json::List(std::move(items));
    }
    if (!value.IsRecord()) return value;
    std::vector<Json::Member> members;
    for (const auto& [name, member] : value.Members())
        members.emplace_back(name, IsSdkKeyName(name) ? Json(hiddenValue) : WithSdkKeyHidden(member));
    return Json::Record(std::move(members));
}

}  // namespace

void StructID::Describe(Fields& fields) {
    FIELD(Id);
    FIELD(Value);
}

void DataAdmobAutoFloor::Describe(Fields& fields) {
    FIELD(ListManualID);
    FIELD(IdHi);
    FIELD(IdMe);
}

void DataAdsMediationConfig::Describe(Fields& fields) {
    FIELD(TypeMediation);
    FIELD(TypeOpenAds);
    FIELD(MaxSDKKey);
    FIELD(IdOpenAds);
    FIELD(IdFA);
    FIELD(IdRW);
    FIELD(IdBN);
    FIELD(IdBNAdmob);
    FIELD(IdOpenAdsAdmob);
    FIELD(TimeDelayLoad);
    FIELD(TimeDelayReload);
    FIELD(DataAdmobAutoFloorFA);
    FIELD(DataAdmobAutoFloorRW);
    FIELD(DataAdmobAutoFloorBN);
    FIELD(ListManualIDFA);
    FIELD(ListManualIDRW);
    FIELD(ListManualIDBN);
    FIELD(ValueAdd);
    FIELD(ListIDAddValueFA);
    FIELD(ListIDAddValueRW);
    FIELD(ListIDAddValueBN);
    FIELD(BenchmarkFA);
    FIELD(BenchmarkRW);
}

std::string WithSdkKeyMasked(std::string_view text) {
    if (text.empty()) return "";
    try {
        // Only a text that the reader takes is shown: in any other (a record encoded twice, a key where a list should
        // be) there is no telling which part of it is a key.
        ParseRecord<std::optional<DataAdsMediationConfig>>(text, "my_mediation");
        return WithSdkKeyHidden(Json::Parse(text, "my_mediation")).Dump();
    } catch (const ContentError&) {
        return Format("(a faulty record of {} bytes)", text.size());
    }
}

}  // namespace brakvel
