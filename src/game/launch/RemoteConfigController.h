#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/FirebaseRemoteConfig.h"

namespace brakvel {

/// Fetches the remote configuration into typed fields, which hold the shipped defaults until then.
/// A flag is on when it is 1. The records stay JSON text: each reader decides what a faulty one means.
class RemoteConfigController : public Component {
public:
    inline static Handle<RemoteConfigController> instance;
    static RemoteConfigController& GetInstance(World& world);
    static ConfigValue GetValue(std::string_view key);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { isStart = true; }
    void OnFocus(bool focused) override;

    void Init();
    void Reinit();
    void Fetch();
    void ReFetch();
    /// False while an initialisation is running that has not yet succeeded.
    bool CheckFetch() const { return IsFetch || !isFetching; }
    bool CheckInit() const { return isInit; }

    int& IsShowOA() { return isShowOA; }
    int& IsWaitOpen() { return isWaitOpen; }
    int& IsShowRate() { return isShowRate; }
    int& IsShowTutHome() { return isShowTutHome; }
    int& IsShowLowRate() { return isShowLowRate; }
    int& IsRewardMap() { return isRewardMap; }
    int& ShowOAFirstGame() { return showOAFirstGame; }
    int& Banner_collab() { return banner_collab; }
    int& Banner_type() { return banner_type; }
    int& Value_impress_ads() { return value_impress_ads; }
    int& Value_super_impression_ads() { return value_super_impression_ads; }
    std::string& My_mediation() { return my_mediation; }
    std::string& Money_values() { return money_values; }
    std::string& DataBike() { return dataBike; }
    std::string& DataAdsConfig() { return dataAdsConfig; }
    std::string& Ads_config_native() { return ads_config_native; }

    bool IsFetch = false;    ///< a fetch of the current initialisation has succeeded
    bool isInit = false;     ///< the first initialisation has ended, well or badly
    bool isFetching = true;  ///< analytics drops its events meanwhile
    bool isStart = false;

    int isShowOA = 0;                    ///< the app-open ad may be shown
    int isWaitOpen = 0;                  ///< start-up waits for the app-open ad
    int isShowRate = 0;                  ///< the rating popup may be offered
    int isShowTutHome = 0;               ///< the end-of-run popup may point to the garage
    int isShowLowRate = 0;               ///< a low rating closes the popup without the review flow
    int isRewardMap = 0;                 ///< only a repeated fetch reads it, and nothing depends on it
    int showOAFirstGame = 0;             ///< the very first launch asks for the app-open ad too
    int banner_collab = 0;               ///< 0 asks for a collapsible AdMob banner
    int banner_type = 0;                 ///< 0: the MAX banner; 1: the AdMob banner
    int value_impress_ads = 1;           ///< multiplies the revenue of the ad-impression event
    int value_super_impression_ads = 1;  ///< and that of "super_impression_ads"
    std::string my_mediation;            ///< a DataAdsMediationConfig
    std::string money_values;            ///< a MoneyValues
    std::string dataBike;                ///< a ListDataBike
    std::string dataAdsConfig;           ///< a StructAdsConfig
    std::string ads_config_native;       ///< a NativeConfigRemote

private:
    void BeginInitialisation(std::function<void(bool available)> checked);
    void FetchAndRead(const char* successLine, const char* failureLine, std::function<void(bool read)> ended);
    void ReadKeys();
};

}  // namespace brakvel
