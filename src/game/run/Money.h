#pragma once

#include "engine/scene/Component.h"
#include "game/run/MoneyValues.h"

namespace brakvel {

class AnimMoney;
class AutoHide;
class Text;
enum class AdsPos;

/// The player's balance, stored at every change, and the earnings of the wheelie under way.
class Money : public Component {
public:
    inline static Handle<Money> instance;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDestroy() override;

    void Init();

    /// Only the first call of a wheelie counts.
    void StartAddMoney();
    /// Banks the earnings.
    void EndAddMoney();
    void AddMoneyFlip(float cash);
    /// A stunt pose has been struck; each raises the rate.
    void DoCombo();
    void ResetUnlock() { timeUnlock = 0; }

    void AddMoney(float cash);
    void AddMoneyNoUi(float cash);
    /// With a notice; the balance text catches up when that hides.
    void AddMoneyCollect(float cash);
    /// False, and the not-enough-money popup, when the balance does not cover it.
    bool SpendMoney(float cash);
    void AnimDaily(float cash);
    void UpdateText();

    void ButtonWatchAds600();
    void ButtonWatchAdd();
    void CloseHettien();
    void Hack() { AddMoney(100000); }

    Handle<Text> moneyTxt;
    Handle<Object> popupHetTien;  ///< not enough money
    Handle<AnimMoney> anim;       ///< the daily reward's pop-up
    // Only in run scenes.
    Handle<Text> addingMoneyTxt, comboTxt, timeTxt, panelValue;
    Handle<Object> addingObj, comboObj, addMoneyText;
    Handle<AutoHide> panelAdd;

    MoneyValues moneyValues;
    float money = 0;
    float moneyAdding = 0;  ///< earned by this wheelie so far
    float time = 0;         ///< its seconds
    float timeUnlock = 0;   ///< those of them that count towards the next stunt
    int combo = 0;
    float bestTime = 0, bestMoney = 0;  ///< since the last end-of-run popup
    bool adding = false;
    bool isReturn = false;  ///< in the garage, where nothing is earned
    bool init = false;

private:
    float Rate() const;
    void Accrue();
    void CloseEarningsPanel();
    void ResetCombo();
    void ShowEarnings();
    void ShowBalance();
    void WatchAdFor(float cash, AdsPos position);
};

}  // namespace brakvel
