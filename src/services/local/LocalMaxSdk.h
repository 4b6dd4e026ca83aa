#pragma once

#include <map>
#include <set>

#include "services/MaxSdk.h"
#include "services/local/TestAdStrip.h"

namespace brakvel {

class LocalMaxSdk : public MaxSdk, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override;

    void Load(AdFormat format, const std::string& unit) override;
    /// A loaded ad does not play while the device is offline.
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

    void CreateBanner(const std::string& unit, AdPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    void ShowBanner(const std::string& unit) override { SetBannerWanted(unit, true); }
    void HideBanner(const std::string& unit) override { SetBannerWanted(unit, false); }

private:
    using Slot = std::pair<AdFormat, std::string>;

    void LoadBanner(const std::string& unit);
    void SetBannerWanted(const std::string& unit, bool wanted);

    std::set<Slot> loading;
    std::map<Slot, TestAd> loaded;
    std::map<std::string, TestAdStrip> banners;
};

}  // namespace brakvel
