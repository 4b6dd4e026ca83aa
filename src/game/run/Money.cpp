/*
 * Keeps the balance and a separate pot for the wheelie under way. Init must run first: it loads
 * the amounts and the balance and notes whether this is a run or the garage. A wheelie's start
 * opens the pot, frames add to it at a rate set by the combo, flips add to it too, and the end
 * moves it into the balance. Later changes to the balance go through AddMoneyNoUi, which caps and
 * stores it; its callers decide when the text is refreshed.
 */
#include "game/run/Money.h"

#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/audio/AudioControl.h"
#include "game/hud/TutControl.h"
#include "game/hud/UiManager.h"
#include "game/launch/RemoteConfigController.h"
#include "game/run/AnimMoney.h"
#include "game/run/GameManager.h"
#include "game/widgets/AutoHide.h"

namespace brakvel {

BRAKVEL_COMPONENT(Money);

namespace {

constexpr const char* balanceKey = "Money";
constexpr float baseRate = 2;  ///< a second

// A remote text that is malformed or holds a negative amount gives way to the bundled defaults.
MoneyValues CurrentValues(Resources& resources) {
    if (const auto remote = MoneyValues::Parse(RemoteConfigController::instance->money_values)) return *remote;
    return ReadAs<MoneyValues>(resources.Read("config/remoteDefaults#RemoteConfigController")["money_values"],
                               resources);
}

}  // namespace

void Money::Describe(Fields& fields) {
    REQUIRED(moneyTxt);
    FIELD(popupHetTien);
    FIELD(anim);
    FIELD(addingMoneyTxt);
    FIELD(comboTxt);
    FIELD(timeTxt);
    FIELD(panelValue);
    FIELD(addingObj);
    FIELD(comboObj);
    FIELD(addMoneyText);
    FIELD(panelAdd);
    STATE(moneyValues);
    STATE(money);
    STATE(moneyAdding);
    STATE(time);
    STATE(timeUnlock);
    STATE(combo);
    STATE(bestTime);
    STATE(bestMoney);
    STATE(adding);
    STATE(isReturn);
    STATE(init);
    OPERATION(ButtonWatchAds600);
    OPERATION(ButtonWatchAdd);
    OPERATION(CloseHettien);
    OPERATION(Hack);
}

void Money::Init() {
    instance = this;
    moneyValues = CurrentValues(GetWorld().resources);
    money = std::max(0.f, Use<Preferences>().GetFloat(balanceKey, moneyValues.startMoney));
    ShowBalance();
    adding = false;
    isReturn = !GameManager::Instance;
    if (!isReturn) comboObj->SetActive(false);
    bestTime = 0;
    init = true;
}

void Money::OnDestroy() {
    // Before Init the balance is still 0, and storing that would wipe the saved one.
    if (init) Use<Preferences>().SetFloat(balanceKey, money);
}

void Money::StartAddMoney() {
    // A bike may still be on its back wheel when the run ends; that must not earn, or call the police back.
    if (adding || GameManager::Instance->isStop) return;
    GameManager::Instance->DetectViolent();
    adding = true;
    moneyAdding = 0;
    ShowEarnings();
    addingObj->SetActive(true);
    ResetCombo();
}

void Money::EndAddMoney() {
    // Callers need not know whether a wheelie is under way: EndRun and Spawn both call this, and
    // the second call banks nothing.
    if (!std::exchange(adding, false)) return;
    CloseEarningsPanel();
    AddMoneyNoUi(moneyAdding);
    bestMoney = std::max(bestMoney, moneyAdding);
    moneyTxt->SetText("$ " + FormatN0(std::trunc(money)));
    ResetCombo();
}

void Money::OnFrame() {
    if (isReturn || !init || !TutControl::Instance->is2) return;
    adding ? Accrue() : CloseEarningsPanel();
}

// No pose earns 2 a second, the first 2 * 1.5 = 3, and each further one adds 0.2, so six poses
// give 4.
float Money::Rate() const { return combo <= 0 ? baseRate : baseRate * (1.5f + 0.1f * static_cast<float>(combo - 1)); }

void Money::Accrue() {
    timeUnlock += DeltaTime();
    UiManager::instance->UpdateUnlock(timeUnlock);
    time += DeltaTime();
    moneyAdding += Rate() * DeltaTime();
    ShowEarnings();
}

void Money::ShowEarnings() {
    timeTxt->SetText(FormatF0(time) + "s");
    addingMoneyTxt->SetText(FormatF0(std::trunc(moneyAdding)));
}

void Money::CloseEarningsPanel() {
    // Called on frames without a wheelie, so a panel already closed returns early, and bestTime is
    // updated once for each closing.
    if (!addingObj->IsSelfActive()) return;
    bestTime = std::max(bestTime, time);
    addingObj->SetActive(false);
    time = timeUnlock = 0;
}

void Money::AddMoneyFlip(float cash) {
    if (!adding) return AddMoney(cash);
    moneyAdding += cash;
    ShowEarnings();
}

void Money::DoCombo() {
    // The first pose already raises the rate, but the counter shows only from the second.
    if (++combo < 2) return;
    if (combo % 10 == 0) {
        AudioControl::Instance->PlayCombo();
        comboObj->SetActive(false);  // restarts its animation
    }
    comboObj->SetActive(true);
    comboTxt->SetText(std::to_string(combo));
}

void Money::ResetCombo() {
    combo = 0;
    comboObj->SetActive(false);
}

void Money::AddMoney(float cash) {
    AudioControl::Instance->PlayCoin();
    AddMoneyNoUi(cash);
    ShowBalance();
}

void Money::AddMoneyNoUi(float cash) {
    // An overflow to infinity is held at the largest float. Spending comes through here too, with
    // a negative amount.
    money = std::min(money + cash, std::numeric_limits<float>::max());
    Use<Preferences>().SetFloat(balanceKey, money);
}

void Money::AddMoneyCollect(float cash) {
    panelValue->SetText("+" + FormatF0(cash));
    AddMoneyNoUi(cash);
    panelAdd->Show([] { instance->UpdateText(); });
}

bool Money::SpendMoney(float cash) {
    // A price equal to the balance passes and leaves 0; a refusal leaves the balance as it was.
    if (money - cash < 0) {
        if (popupHetTien) popupHetTien->SetActive(true);
        return false;
    }
    AddMoneyNoUi(-cash);
    ShowBalance();
    return true;
}

void Money::AnimDaily(float cash) {
    anim->PlayAnim(cash, *this, [this] { UpdateText(); });
}

void Money::ShowBalance() { moneyTxt->SetText("$" + FormatN0(money)); }

void Money::UpdateText() { moneyTxt->SetText("$ " + FormatF0(std::trunc(money))); }

void Money::ButtonWatchAds600() { WatchAdFor(600, AdsPos::rwAddMoney); }

void Money::ButtonWatchAdd() { WatchAdFor(1500, AdsPos::rwHetTien); }

void Money::WatchAdFor(float cash, AdsPos position) {
    AudioControl::Instance->PlayButton();
    AdsManager::instance->ShowRewaredAds({*this, [this, cash] { AddMoney(cash); }}, position);
    // The popup closes without waiting for the advert; the cash is added only if the callback
    // runs.
    CloseHettien();
}

void Money::CloseHettien() {
    if (popupHetTien) popupHetTien->SetActive(false);
}

}  // namespace brakvel
