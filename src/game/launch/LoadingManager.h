#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/localization/CodeLocalization.h"
#include "game/localization/ILocalization.h"

namespace brakvel {

class InitRemotePimAds;
class SliderPro;
class Text;

/// The first screen: shows a bar and tips while the services start, then opens the garage, or the first ride for a
/// player who has not finished the tutorial.
class LoadingManager : public Component, public ILocalization {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override { IncrementCount(target, speed); }
    void ChangeLanguage() override;

    void ChooseEng() { Choose(language::english, CodeLocalization::en); }
    void ChooseSpain() { Choose(language::espanol, CodeLocalization::es); }
    void ChoosePor() { Choose(language::portugues, CodeLocalization::pt); }
    /// Begins to load the next scene. Only the first call counts.
    void Play();
    /// One pass of the tip cycle, which starts the next.
    void ChangeTextTips();

private:
    void Choose(language name, CodeLocalization code);
    void IncrementCount(float goal, float rate);
    Routine WaitForServices();
    void OfferAppOpenAd();
    Routine LoadNextScene();

    std::vector<std::string> tips;  ///< ids of localized texts
    Handle<Text> tipText;
    float transDuration = 4;  ///< real seconds from one tip to the next
    Handle<SliderPro> bar;
    float speed = 40;               ///< percent a second
    Handle<InitRemotePimAds> init;  ///< by default the one among the persistent objects
    Handle<Object> loadingMap;

    float count = 0;   ///< percent
    float target = 0;  ///< percent
    std::string shownTip;
    bool isLeaving = false;
};

}  // namespace brakvel
