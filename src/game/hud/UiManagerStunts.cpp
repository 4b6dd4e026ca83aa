/*
 * Connects the stunt buttons to the rider and opens their locks one by one. The number of unlocked
 * stunts is restored from the preferences whenever the display is enabled. Wheelie time fills the
 * lock at that index; a full lock calls back into ShowUnlock, which announces it, advances the
 * index and saves it.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/audio/AudioControl.h"
#include "game/hud/TutControl.h"
#include "game/hud/UiManager.h"
#include "game/hud/UnlockButton.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localized.h"
#include "game/rating/PopupRate.h"
#include "game/riders/RiderAnimController.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"
#include "game/widgets/AutoHide.h"

namespace brakvel {
namespace {

constexpr std::string_view unlocksKey = "numberUnlock";
constexpr int unlocksAtRating = 3;

std::string UnlockNotice(float wheelieSeconds) {
    // Rounded to whole seconds, so 5.4 is announced as 5. The English sentence serves when there
    // is no localization manager.
    const std::string seconds = FormatFloat(static_cast<float>(RoundToInt(wheelieSeconds)));
    if (LocalizationManager::Instance) return Localized("panel_detail", seconds);
    return "YOU HAVE BEEN DOING WHEELIES FOR <color=yellow>+" + seconds + " S</color>";
}

}  // namespace

void UiManager::DescribeStunts(Fields& fields) {
    REQUIRED(skill1);
    REQUIRED(skill2);
    REQUIRED(skill3);
    REQUIRED(skill4);
    REQUIRED(skill5);
    REQUIRED(skill6);
    REQUIRED(unlockbtns);
    REQUIRED(noticeUnlock);
    REQUIRED(unlockTxt);
    // May be left unset, which is why OfferRating tests it.
    FIELD(popupRate);
    STATE(numberUnlock);
}

void UiManager::ListenToSkills() {
    const std::array handlers{&UiManager::Do1, &UiManager::Do2, &UiManager::Do3,
                              &UiManager::Do4, &UiManager::Do5, &UiManager::Do6};
    // Position in the table ties button to handler: index 0 joins skill1 to Do1. Each listener
    // copies its own handler, because the loop variable is gone when the click comes.
    for (size_t index = 0; index < handlers.size(); ++index)
        Skills()[index]->onClick.Listen(*this, [this, handler = handlers[index]] { (this->*handler)(); });
}

void UiManager::RestoreUnlocks() {
    const int stored = Use<Preferences>().GetInt(unlocksKey, 1);
    // Keeps the count between 1 and the number of buttons: with six, a stored 0 becomes 1 and a
    // stored 9 becomes 6. With no buttons it is 0, and the loop below touches nothing.
    numberUnlock = std::min(std::max(stored, 1), static_cast<int>(unlockbtns.size()));
    for (int index = 0; index < numberUnlock; ++index) unlockbtns[index]->isLocked = false;
    SetSkillsActive(false);
}

void UiManager::SetSkillsActive(bool on) {
    for (const Handle<Button>& button : Skills()) button->GetObject().SetActive(on);
}

void UiManager::ShowSkills() { SetSkillsActive(true); }

void UiManager::HideSkills() {
    // The rider's stunt is undone first, as its buttons are about to disappear.
    UnDoSkill();
    SetSkillsActive(false);
}

void UiManager::UnDoSkill() {
    if (MotoInstance::instance) MotoInstance::instance->Rider().UnSkill();
}

void UiManager::Do1() {
    // The first stunt does nothing until the tutorial's is3 is set. Tut5 is told of the press
    // before the rider performs it.
    if (!TutControl::Instance->is3) return;
    TutControl::Instance->Tut5();
    Strike(1);
}

void UiManager::Strike(int skill) { MotoInstance::instance->Rider().Skill(skill); }

void UiManager::UpdateUnlock(float sec) {
    // The count doubles as the index of the next lock: with one unlocked, entry 1 fills. Once it
    // equals the size, no lock is left.
    if (numberUnlock < std::ssize(unlockbtns)) unlockbtns[numberUnlock]->FillUnlock(sec);
}

void UiManager::ShowUnlock() {
    // Closes a notice still up from an earlier unlock before its text is replaced.
    noticeUnlock->Close();
    unlockTxt->SetText(UnlockNotice(Money::instance->time));
    noticeUnlock->Show([this] { OfferRating(); });
    NextUnlock();
    if (AudioControl::Instance) AudioControl::Instance->PlayUnlock();
}

void UiManager::NextUnlock() {
    // Incremented before saving, so the stored number includes the stunt just opened.
    Use<Preferences>().SetInt(unlocksKey, ++numberUnlock);
    if (FirebaseAnalyticsControl::Instance) FirebaseAnalyticsControl::Instance->LogEventStunt(numberUnlock);
    Money::instance->timeUnlock = 0;
}

void UiManager::OfferRating() {
    // The count starts at 1, so two unlocks bring it to 3, the one value at which the rating is
    // offered.
    if (popupRate && popupRate->IsWanted() && numberUnlock == unlocksAtRating) popupRate->Pop();
}

}  // namespace brakvel
