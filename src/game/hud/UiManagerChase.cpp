/*
 * Runs the police chase on the display: a countdown with its slider, the distance, and an arrow
 * towards the police. StartChase launches the countdown routine and keeps it in corChase, and
 * EndChase stops it early. A countdown that runs out stops the police itself and then reports the
 * escape.
 */
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/UiManager.h"
#include "game/run/GameManager.h"
#include "game/widgets/SliderPro.h"

namespace brakvel {
namespace {

constexpr float nearbyMetres = 50;
constexpr int shortestChase = 6, longestChase = 11;  ///< tens of seconds

}  // namespace

void UiManager::DescribeChase(Fields& fields) {
    REQUIRED(noticeViolent);
    REQUIRED(noticeNearby);
    REQUIRED(Escaped);
    REQUIRED(slider);
    REQUIRED(sliderHighlight);
    REQUIRED(distance);
    REQUIRED(countChase);
    REQUIRED(arrowUi);
    REQUIRED(arrObj);
    FIELD(timeChase);
}

void UiManager::ShowNoticeViolent() { noticeViolent->SetActive(true); }

void UiManager::HideViolent() {
    noticeViolent->SetActive(false);
    noticeNearby->SetActive(false);
}

void UiManager::StartChase() {
    ShowChase(true);
    // A second call during a chase leaves the running countdown alone.
    if (!corChase.IsRunning()) corChase = Start(CountChase());
}

void UiManager::EndChase() {
    // The field is emptied before the stop, so corChase no longer holds the task while it is being
    // stopped.
    std::exchange(corChase, {}).Stop();
    ShowChase(false);
    noticeNearby->SetActive(false);  // nothing would take it down after an escape
}

void UiManager::ShowChase(bool on) {
    sliderHighlight->color = white;
    slider->GetObject().SetActive(on);
    arrObj->SetActive(on);
}

void UiManager::UpdateChase(float dis) {
    // Only the text is rounded: at 49.6 it reads 50m, yet the nearby notice is on.
    distance->SetText(std::to_string(RoundToInt(dis)) + "m");
    noticeNearby->SetActive(dis < nearbyMetres);
}

void UiManager::UpdateDirection(float x, float y, float /*z*/) {
    const Vec2 way = Normalized(Vec2{x, y} - GetWorld().screenSize * 0.5f);
    // The angle is measured from the screen's centre. Taking off 90 degrees leaves the arrow
    // unrotated for a point straight above, and gives -90 for one to the right.
    arrowUi->GetObject().SetLocalRotation(Euler(0, 0, Degrees(std::atan2(way.y, way.x)) - 90));
}

void UiManager::ShowEscaped() { Escaped->SetActive(true); }

Routine UiManager::CountChase() {
    // Draws 60 to 110 seconds in steps of ten. For 60 the text opens at 00:59, the first wait
    // moves the slider to 2/60, and the last brings it to 60/60.
    const int length = GetRandom().Range(shortestChase, longestChase + 1) * 10;
    timeChase = static_cast<float>(length);
    slider->SetValue(0);
    for (int remaining = length - 1; remaining > 0;) {
        countChase->SetText(Format("{:02}:{:02}", remaining / 60, remaining % 60));
        co_await Seconds(1);
        --remaining;
        slider->SetValue(static_cast<float>(length - remaining) / timeChase);
    }
    corChase = {};  // stopping the police ends the chase, which must not cut this routine short
    GameManager::Instance->StopPolice();
    ShowEscaped();
}

}  // namespace brakvel
