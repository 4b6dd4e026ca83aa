/*
 * Runs the first screen until the next scene takes over. The bar climbs towards a target each
 * frame while tips rotate and a routine waits for the services; the target then rises to 100 and
 * an app-open ad is offered. Leaving is begun by a language button or by a timer after start-up,
 * and both end in Play.
 */
#include "game/launch/LoadingManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/audio/AudioControl.h"
#include "game/launch/BuildIndexes.h"
#include "game/launch/InitRemotePimAds.h"
#include "game/launch/RemoteConfigController.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localized.h"
#include "game/widgets/SliderPro.h"

namespace brakvel {

BRAKVEL_COMPONENT(LoadingManager);

namespace {

constexpr float percentWhileWaiting = 90;
constexpr float tipFadeTime = 0.5f;   // seconds
constexpr float timeBeforeLoad = 2;   // real seconds, in which the app-open ad can come up
constexpr float timeBeforeEntry = 1;  // game seconds
constexpr float loadedProgress = 0.9f;
constexpr float halfBar = 0.5f;

}  // namespace

void LoadingManager::Describe(Fields& fields) {
    REQUIRED(tips);
    REQUIRED(tipText);
    FIELD_IN(transDuration, 1, 60);
    REQUIRED(bar);
    FIELD_IN(speed, 1, 1000);
    FIELD(init);
    REQUIRED(loadingMap);
    STATE(count);
    STATE(target);
    OPERATION(ChooseEng);
    OPERATION(ChooseSpain);
    OPERATION(ChoosePor);
    OPERATION(Play);
}

void LoadingManager::OnStart() {
    if (!init) init = GetWorld().FindFirst<InitRemotePimAds>();
    target = percentWhileWaiting;
    Start(WaitForServices());
}

void LoadingManager::ChangeLanguage() {
    if (!shownTip.empty()) tipText->SetText(Localized(shownTip));
}

void LoadingManager::Play() {
    // The language button and the timer can both arrive here. The exchange lets the first through,
    // so only one scene load starts.
    if (!std::exchange(isLeaving, true)) Start(LoadNextScene());
}

void LoadingManager::ChangeTextTips() {
    // The text changes while it is invisible. With transDuration at 4, two fades of 0.5 leave 3
    // seconds of rest; its minimum of 1 leaves none, but never a negative delay.
    tipText->FadeTo(0, tipFadeTime).Then([this] {
        shownTip = GetRandom().Pick(tips);
        ChangeLanguage();
        tipText->FadeTo(1, tipFadeTime).Then([this] {
            AfterReal(transDuration - 2 * tipFadeTime, [this] { ChangeTextTips(); });
        });
    });
}

void LoadingManager::Choose(language name, CodeLocalization code) {
    FirebaseAnalyticsControl::Instance->LogEventLanguage(name);
    AudioControl::Instance->PlayButton();
    // The language is set before the next scene begins to load.
    LocalizationManager::Instance->ChangeLanguage(code);
    Play();
}

void LoadingManager::IncrementCount(float goal, float rate) {
    // At 40 percent a second the bar reaches 90 in 2.25 seconds and rests there until the services
    // are up. A step may pass the goal slightly, after which the count holds.
    if (goal > count) count += DeltaTime() * rate;
    bar->SetValue(count / 100);
}

Routine LoadingManager::WaitForServices() {
    ChangeTextTips();
    Log::Info("1");
    // It runs on the persistent object, so it goes on when a language button ends this scene first.
    const Task startUp = init->Start(init->Init());
    while (startUp.IsRunning()) co_await NextFrame();
    Log::Info("3");
    target = 100;
    OfferAppOpenAd();
    AfterReal(timeBeforeLoad, [this] { Play(); });
}

void LoadingManager::OfferAppOpenAd() {
    Preferences& preferences = Use<Preferences>();
    // On the first launch the key is missing, so the ad needs showOAFirstGame to be 1. The key is
    // written after the test; written earlier, it would make every launch look like a later one.
    if (preferences.Has("FirstGame") || RemoteConfigController::instance->showOAFirstGame == 1)
        AdsManager::instance->ShowOpenAds();
    preferences.SetInt("FirstGame", 1);
}

Routine LoadingManager::LoadNextScene() {
    loadingMap->SetActive(true);
    const auto load =
        GetWorld().scenes.LoadAsync(Use<Preferences>().Has("Tut") ? garageSceneIndex : firstRideSceneIndex);
    // Keeps the loaded scene from taking over until the waits below have ended. The loop stops as
    // soon as either the load reaches 0.9 or the bar reaches half, which takes 1.25 seconds at the
    // default speed.
    load->allowActivation = false;
    while (load->progress < loadedProgress && bar->Value() < halfBar) co_await NextFrame();
    co_await Seconds(timeBeforeEntry);
    load->allowActivation = true;
    // No wait separates this from the activation, as the routine belongs to the scene being left.
    AdsManager::instance->ShowBanner();
}

}  // namespace brakvel
