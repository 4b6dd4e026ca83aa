#pragma once

#include <map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "game/garage/BikeData.h"
#include "game/garage/BikeSave.h"
#include "game/garage/GaraState.h"
#include "game/localization/ILocalization.h"

namespace brakvel {

class ChooseBike;
class Money;
class MotoInstance;
class PopupRate;
class Text;
class UiRect;
class UpgradeManager;

/// Runs the garage: the bike and rider on the stand, buying and selling, the four panels and the daily reward.
class GaraManager : public Component, public ILocalization {
public:
    /// Exists only in the garage scene.
    inline static Handle<GaraManager> Instance;
    static constexpr const char* FIRST_PLAY_DATE_KEY = "FIRST_PLAY_DATE_KEY";
    static constexpr const char* TOTAL_DAYS_PLAYED_KEY = "TOTAL_DAYS_PLAYED_KEY";

    /// Gives the bikes their remote values and order, then swaps the first default bike to the front.
    static void SyncAndSortBikeList(std::vector<Bike>& localBikes, const std::vector<BikeRemoteData>& remoteDataList);
    static ListDataBike CreateListDataBikeFromBikeData(const BikeData& bikeData) { return bikeData.RemoteRecord(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void ChangeLanguage() override;

    void ButtonLeftRider();
    void ButtonRightRider();
    void ButtonLeftBike();
    void ButtonRightBike();
    void SelectBike(int index);
    void SelectCharacter(int index);
    /// Puts the bike at `motoIndex` on the stand.
    void ChangeMoto();
    void SetUi();
    void ChangeStateViaButton(int i);
    void ChangeState(brakvel::garaState state);
    void Ride();
    void Save();

    // GaraManagerShop.cpp
    void OpenBuyConfirm();
    void CloseBuyConfirm();
    void BuyMoto();
    void BuyMotoRW();
    void BuyUpgrade();
    void SelectUpgradeState();
    void OpenSellConfirm();
    void CloseSellConfirm();
    void SellMoto();

    // GaraManagerDaily.cpp
    void TrackUserPlay();
    void ShowDaily(int day);
    void ClaimDaily();
    void ClaimX2Daily();
    /// The local time, `daytest` days ahead.
    LocalTime GetTime() const;

    Asset<BikeData> data;
    Handle<Object> posSpawn;
    Handle<Money> money;
    Handle<UiRect> rawImage;  ///< where on the screen the stand is seen
    brakvel::garaState garaState = brakvel::garaState::main;
    Handle<Object> main, chooseRacer;
    Handle<ChooseBike> chooseBike;
    Handle<UpgradeManager> upgradeManager;

    Handle<Object> bikeControls;  ///< holds the two groups; shown with the main panel and the bike list
    Handle<Object> groupBuy, groupOwned, objBuyMoney, objBuyRW, btnSell;
    Handle<Text> nameText, desText, priceBuy, priceSell;

    Handle<Object> chooseMode, popupConfirm, popupConfirmBuy, popupConfirmUpgrade, popupDaily;
    Handle<Text> priceSellPopup, priceBuyPopup, dayText, moneyDailyText;
    Handle<PopupRate> popupRate;
    int daytest = 0;  ///< days added to the clock, to try out the daily reward

    Handle<MotoInstance> moto;
    int riderIndex = 0, minIndexRider = 0, maxIndexRider = 6;
    int motoIndex = 0, minIndexBike = 0, maxIndexBike = 0;
    std::map<int, Handle<Object>> motosSpawned;  ///< by position in the catalogue
    float moneyDaily = 500;

private:
    const Bike& ShownBike() const { return data->BikeList.at(static_cast<size_t>(motoIndex)); }
    float SellPrice() const { return ShownBike().price * 0.5f; }
    BikeSave Saved() const;
    bool OwnsShownBike() const { return Saved().Owns(motoIndex); }
    void MergeRemoteList();
    void StepBike(int step);
    void PlaceOnStand();
    void OpenRequestedPanel();

    void DescribeShop(Fields& fields);
    Object& BuyPopup() const;
    void GrantShownBike();

    void DescribeDaily(Fields& fields);
    void OfferRating();
    void FinishDaily(float shownAmount);
};

}  // namespace brakvel
