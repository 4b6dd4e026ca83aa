#pragma once

#include <array>

namespace brakvel {

/// Where a screen asks for an ad: "btn" for an interstitial, "rw" for a rewarded ad.
/// The names are keys of the remote placement record, and go to analytics.
enum class AdsPos {
    btnRide,
    btnBuy,
    btnSell,
    btnReset,
    btnMap,
    btnCloseChoose,
    btnGara,
    btnSetting,
    btnPause,
    btnCloseSetting,
    btnChooseCareer,
    btnChoosePolice,
    rwHetTien,
    btnCloseBuy,
    btnCloseSell,
    rwDaily,
    btnCloseUnlockMap,
    btnChooseDirt,
    rwUnlockMap,
    btnUnlockMap,
    rwBuyMoto,
    rwAddMoney,
};

constexpr auto EnumNames(AdsPos) {
    return std::array{"btnRide",
                      "btnBuy",
                      "btnSell",
                      "btnReset",
                      "btnMap",
                      "btnCloseChoose",
                      "btnGara",
                      "btnSetting",
                      "btnPause",
                      "btnCloseSetting",
                      "btnChooseCareer",
                      "btnChoosePolice",
                      "rwHetTien",
                      "btnCloseBuy",
                      "btnCloseSell",
                      "rwDaily",
                      "btnCloseUnlockMap",
                      "btnChooseDirt",
                      "rwUnlockMap",
                      "btnUnlockMap",
                      "rwBuyMoto",
                      "rwAddMoney"};
}

}  // namespace brakvel
