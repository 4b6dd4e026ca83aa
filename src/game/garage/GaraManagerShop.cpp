// The garage's buying and selling.
#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/audio/AudioControl.h"
#include "game/garage/ChooseBike.h"
#include "game/garage/GaraManager.h"
#include "game/garage/SkinManager.h"
#include "game/garage/UpgradeManager.h"
#include "game/run/Money.h"
#include "game/widgets/ScreenCues.h"

namespace brakvel {

void GaraManager::DescribeShop(Fields& fields) {
    REQUIRED(popupConfirm);
    REQUIRED(popupConfirmBuy);
    REQUIRED(popupConfirmUpgrade);
    REQUIRED(priceSellPopup);
    REQUIRED(priceBuyPopup);
    OPERATION(OpenBuyConfirm);
    OPERATION(CloseBuyConfirm);
    OPERATION(BuyMoto);
    OPERATION(BuyMotoRW);
    OPERATION(BuyUpgrade);
    OPERATION(OpenSellConfirm);
    OPERATION(CloseSellConfirm);
    OPERATION(SellMoto);
}

// Chosen anew on each call, so garaState has to stay the same between opening and closing, or the
// close would reach for the other popup.
Object& GaraManager::BuyPopup() const {
    return garaState == garaState::upgrade ? *popupConfirmUpgrade : *popupConfirmBuy;
}

void GaraManager::OpenBuyConfirm() {
    PlayClick();
    priceBuyPopup->SetText(FormatN1(ShownBike().price));
    BuyPopup().SetActive(true);
}

void GaraManager::CloseBuyConfirm() {
    PlayClick();
    BuyPopup().SetActive(false);
    RequestInterstitial(AdsPos::btnCloseBuy);
}

void GaraManager::BuyMoto() {
    // Ownership is tested first, so a second press on a bike just bought never gets to SpendMoney.
    // When the spending fails, the popup stays open and nothing is granted.
    if (OwnsShownBike() || !money->SpendMoney(ShownBike().price)) return;
    Use<Preferences>().SetInt("FirstBuy", 1);
    RequestInterstitial(AdsPos::btnBuy);
    GrantShownBike();
    popupConfirmBuy->SetActive(false);
}

void GaraManager::BuyMotoRW() {
    // This way spends no money: the grant is the callback handed to the ad.
    AdsManager::instance->ShowRewaredAds({*this, [this] { GrantShownBike(); }}, AdsPos::rwBuyMoto);
}

// Shared by the paid and the rewarded purchase. The bike is granted before the refreshes, so that
// they can already show it as owned.
void GaraManager::GrantShownBike() {
    AudioControl::Instance->PlayCash();
    Saved().Grant(motoIndex);
    SetUi();
    chooseBike->UpdateUnlockBike();
    FirebaseAnalyticsControl::Instance->LogEventBike(motoIndex);
}

void GaraManager::BuyUpgrade() {
    // One flat price holds for every item of every tab, and the tab's selected button tells
    // whether it is owned.
    if (upgradeManager->CurrentTab().OwnsSelected() || !money->SpendMoney(Skins::price)) return;
    AudioControl::Instance->PlayCash();
    RequestInterstitial(AdsPos::btnBuy);
    SelectUpgradeState();
    popupConfirmUpgrade->SetActive(false);
}

// Stores the purchase first, then lets the tab unlock and commit the item. The stored 1 is only a
// marker, because SkinManager looks for the key and not for its value.
void GaraManager::SelectUpgradeState() {
    SkinManager& tab = upgradeManager->CurrentTab();
    Use<Preferences>().SetInt(Skins::PurchaseKey(upgradeManager->currentState, tab.currentSkinIndex), 1);
    tab.UnlockUpgrade();
}

void GaraManager::OpenSellConfirm() {
    PlayClick();
    priceSellPopup->SetText(FormatN1(SellPrice()));
    popupConfirm->SetActive(true);
}

void GaraManager::CloseSellConfirm() {
    PlayClick();
    popupConfirm->SetActive(false);
    RequestInterstitial(AdsPos::btnCloseSell);
}

void GaraManager::SellMoto() {
    // The ownership test also keeps a second press from being paid again, since the first one has
    // revoked the bike.
    if (ShownBike().isDefault || !OwnsShownBike()) return;
    AudioControl::Instance->PlayCash();
    RequestInterstitial(AdsPos::btnSell);
    // The same SellPrice fills the confirmation popup, so the player is paid what was shown.
    money->AddMoney(SellPrice());
    Saved().Revoke(motoIndex);
    popupConfirm->SetActive(false);
    SetUi();
}

}  // namespace brakvel
