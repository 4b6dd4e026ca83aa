#include "game/ads/DataAdsMediationConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Fields.h"

namespace brakvel {

namespace {

/// Just past the next mention of the key's name, in whatever case; the text's size when there is none.
size_t EndOfKeyName(std::string_view text) {
    constexpr std::string_view name = "maxsdkkey";
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::search(text, name, {}, lower).end() - text.begin();
}

/// Of the value that the text begins with: up to its closing quote, or else up to the next member.
size_t LengthOfValue(std::string_view text) {
    if (!text.starts_with('"')) return std::min(text.find_first_of(",}"), text.size());
    size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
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
    std::string masked;
    while (true) {
        const size_t endOfName = EndOfKeyName(text);
        const size_t value = endOfName == text.size() ? text.npos : text.find_first_not_of(" \t\r\n:", endOfName + 1);
        masked += text.substr(0, value);
        if (value == text.npos) return masked;
        masked += "\"***\"";
        text.remove_prefix(value + LengthOfValue(text.substr(value)));
    }
}

}  // namespace brakvel
