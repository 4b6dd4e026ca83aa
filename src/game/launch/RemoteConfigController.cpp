/*
 * Fetches values from Firebase Remote Config and copies them into typed fields that other code
 * reads through one shared handle. Init and Reinit both start in BeginInitialisation, which resets
 * the progress flags and checks the SDK's dependencies. If these are available, FetchAndRead
 * requests the values, reads the keys and runs the caller's closing step. A key without a usable
 * value leaves its field as it was, so defaults and earlier values survive.
 */
#include "game/launch/RemoteConfigController.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"
#include "game/launch/RecordText.h"

namespace brakvel {

BRAKVEL_COMPONENT(RemoteConfigController);

namespace {

// An empty string counts as no value, so it cannot blank a record that is already set.
void ReadKey(std::string_view key, std::string& field) {
    if (std::string text = RemoteConfigController::GetValue(key).StringValue; !text.empty()) field = std::move(text);
}

// Truncates toward zero and checks the range before the cast, because converting an out-of-range
// double to int is undefined. 2.9 gives 2, while 3e9 leaves the field unchanged, as does NaN,
// which fails both comparisons.
void ReadKey(std::string_view key, int& field) {
    const std::optional<double> number = RemoteConfigController::GetValue(key).DoubleValue();
    if (!number) return;
    const double whole = std::trunc(*number);
    if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        field = static_cast<int>(whole);
}

}  // namespace

RemoteConfigController& RemoteConfigController::GetInstance(World& world) {
    return instance ? *instance : world.CreateObject("RemoteConfigController").Add<RemoteConfigController>();
}

// Goes through the shared handle without a check, so a component must have been created before
// this is called.
ConfigValue RemoteConfigController::GetValue(std::string_view key) {
    return instance->Use<FirebaseRemoteConfig>().GetValue(key);
}

void RemoteConfigController::Describe(Fields& fields) {
    FIELD(isShowOA);
    FIELD(isWaitOpen);
    FIELD(isShowRate);
    FIELD(isShowTutHome);
    FIELD(isShowLowRate);
    FIELD(isRewardMap);
    FIELD(showOAFirstGame);
    FIELD(banner_collab);
    FIELD(banner_type);
    FIELD(value_impress_ads);
    FIELD(value_super_impression_ads);
    RECORD_TEXT(my_mediation);
    RECORD_TEXT(money_values);
    RECORD_TEXT(dataBike);
    RECORD_TEXT(dataAdsConfig);
    RECORD_TEXT(ads_config_native);
    STATE(IsFetch);
    STATE(isInit);
    STATE(isFetching);
    STATE(isStart);
}

void RemoteConfigController::OnCreate() { instance = this; }

void RemoteConfigController::OnFocus(bool focused) {
    // isFetching starts out true, so regaining focus does nothing until a first attempt has ended.
    if (!focused || !isStart || isFetching) return;
    if (!IsFetch)
        Reinit();
    else if (AdsControl::Instance)
        AdsControl::Instance->CheckOnPause();
}

void RemoteConfigController::Init() {
    Log::Info("Init RemoteConfig");
    BeginInitialisation([this](bool available) {
        if (available) {
            Log::Info("InitData");
            return Fetch();
        }
        Log::Info("LoadDefaultValue");
        // No fetch follows here, so this branch has to end the attempt itself. Clearing isFetching
        // is what lets OnFocus try again.
        isInit = true;
        Log::Info("Remote load failed");
        isFetching = false;
    });
}

void RemoteConfigController::Reinit() {
    Log::Info("Reinit RemoteConfig");
    BeginInitialisation([this](bool available) {
        if (available) {
            Log::Info("Remote Reload true");
            return ReFetch();
        }
        Log::Info("Remote Reload failed");
        isFetching = false;
    });
}

void RemoteConfigController::Fetch() {
    FetchAndRead("Fetch completed", "Fetch failed", [this](bool) { isInit = true; });
}

void RemoteConfigController::ReFetch() {
    FetchAndRead("ReFetch completed", "ReFetch failed", [this](bool read) {
        if (!read) return;
        // ReadKeys has already run at this point, so the ads below receive the newly read
        // my_mediation.
        ReadKey("isRewardMap", isRewardMap);
        if (AdsControl::Instance) AdsControl::Instance->ReInitAllData(my_mediation);
    });
}

void RemoteConfigController::BeginInitialisation(std::function<void(bool)> checked) {
    IsFetch = false;
    isFetching = true;
    Use<FirebaseRemoteConfig>().CheckAndFixDependenciesAsync(
        {*this, [checked](DependencyStatus status) { checked(status == DependencyStatus::Available); }});
}

void RemoteConfigController::FetchAndRead(const char* successLine, const char* failureLine,
                                          std::function<void(bool)> ended) {
    // The lambda copies the two line pointers but not their characters, so callers must pass text
    // that outlives the request, such as string literals.
    const auto answered = [=, this](bool succeeded) {
        Log::Info("{}", succeeded ? successLine : failureLine);
        // Initialisations can overlap, and one that fails goes on with what the other has fetched.
        IsFetch = IsFetch || succeeded;
        // If two attempts overlap and the first succeeds, the second may fail and still find
        // IsFetch true: it reads the keys again and passes true to its closing step.
        if (IsFetch) {
            Use<FirebaseRemoteConfig>().ActivateAsync();
            ReadKeys();
        }
        ended(IsFetch);
        isFetching = false;
    };
    // A cache lifetime of zero makes Firebase ask the server instead of reusing values it fetched
    // earlier.
    Use<FirebaseRemoteConfig>().FetchAsync(std::chrono::seconds(0), {*this, answered});
}

void RemoteConfigController::ReadKeys() {
    ReadKey("isShowOA", isShowOA);
    ReadKey("isWaitOpen", isWaitOpen);
    ReadKey("isShowRate", isShowRate);
    ReadKey("isShowTutHome", isShowTutHome);
    ReadKey("isShowLowRate", isShowLowRate);
    ReadKey("my_mediation", my_mediation);
    ReadKey("money_values", money_values);
    ReadKey("dataBike", dataBike);
    ReadKey("dataAdsConfig", dataAdsConfig);
    ReadKey("ads_config_native", ads_config_native);
    ReadKey("banner_collab", banner_collab);
    ReadKey("value_super_impression_ads", value_super_impression_ads);
    ReadKey("value_impress_ads", value_impress_ads);
    ReadKey("banner_type", banner_type);
    ReadKey("showOAFirstGame", showOAFirstGame);
}

}  // namespace brakvel
