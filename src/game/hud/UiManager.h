#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/run/DiedReason.h"

namespace brakvel {

class AutoHide;
class Button;
class ChooseModePopup;
class Image;
class MobileButtonHandler;
class PopupDied;
class PopupRate;
class PopupSetting;
class SliderPro;
class Text;
class UiRect;
class UnlockButton;

/// The heads-up display of a run, and the hub of its buttons and popups.
class UiManager : public Component {
public:
    inline static Handle<UiManager> instance;

    void Describe(Fields& fields) override;
    void OnEnable() override { RestoreUnlocks(); }
    void OnDestroy() override;

    void Init();
    /// Shows the layout of button steering, or of tilt steering.
    void SwitchBikeControl(bool isButton);
    /// Releases the riding buttons.
    void ResetInput();
    void ActiveUi(bool on) { uiScreen->SetActive(on); }

    /// `speed` in m/s, `angle` in degrees; gear 0 hides the gear.
    void UpdateSpeed(float speed, int gear, int angle);
    void Flip(int flips);
    /// On landing: the count stays for a moment longer.
    void HideFlip(int flips);
    void HideImmediateFlip() { backFlipUi->SetActive(false); }

    void SwitchCam();
    /// To the first camera mode, whichever is on.
    void SwitchCamShip();

    // Popups and the ways out of a run: UiManagerPopups.cpp.
    void PopupDied(DiedReason reason);
    void ShowPause();
    void ClosePopupPause();
    void ShowPopupSetting();
    void ShowPopupMap();
    void ClosePopupMap();
    void ChooseCity() { ChooseMap("City"); }
    /// Loads the dirt map once it is unlocked, and offers the unlock until then.
    void ChooseDirt();
    void ChooseFree() { ChooseMap("Free"); }
    void ResetBtn();
    void MapBtn();
    void GaraBtn();
    void GaraTutBtn();
    void RespawnFromChest();

    // The police chase: UiManagerChase.cpp.
    void ShowNoticeViolent();
    void HideViolent();
    void StartChase();
    void EndChase();
    /// Metres to the police car.
    void UpdateChase(float dis);
    /// Turns the arrow towards a point of the screen, in pixels.
    void UpdateDirection(float x, float y, float z);
    void ShowEscaped();

    // Stunts and their unlocks: UiManagerStunts.cpp.
    void ShowSkills();
    void HideSkills();
    void UnDoSkill();
    void Do1();
    void Do2() { Strike(2); }
    void Do3() { Strike(3); }
    void Do4() { Strike(4); }
    void Do5() { Strike(5); }
    void Do6() { Strike(6); }
    /// Fills the next locked button with the seconds of the present wheelie.
    void UpdateUnlock(float sec);
    void ShowUnlock();
    void NextUnlock();

    Handle<Object> uiScreen;  ///< all that is hidden when the run ends
    Handle<Object> buttonBikeUi, shakeBikeUi;
    Handle<MobileButtonHandler> forward, backward, left, right;
    Handle<MobileButtonHandler> forward1, backward1;  ///< of the tilt layout
    Handle<MobileButtonHandler> wheelie, reverseWheelie;
    bool IsButton = true;

    Handle<Text> speedTxt, gearTxt, angleTxt;
    Handle<Image> speedDial;
    Gradient colorAngle;  ///< over 0..100 degrees
    Handle<Object> backFlipUi;
    Handle<Text> countFlip;

    Handle<Object> PopupPause, PopupMap;
    Handle<ChooseModePopup> modeChoice;
    Handle<brakvel::PopupSetting> PopupSetting;
    Handle<brakvel::PopupDied> popupDied;
    Handle<PopupRate> popupRate;

    Handle<Object> noticeViolent, noticeNearby, Escaped;
    Handle<SliderPro> slider;
    Handle<Image> sliderHighlight;
    Handle<Text> distance, countChase;
    Handle<UiRect> arrowUi;
    Handle<Object> arrObj;
    float timeChase = 120;  ///< seconds, drawn anew for each chase
    Task corChase;

    Handle<Button> skill1, skill2, skill3, skill4, skill5, skill6;
    std::vector<Handle<UnlockButton>> unlockbtns;  ///< in the order they unlock
    Handle<AutoHide> noticeUnlock;
    Handle<Text> unlockTxt;
    int numberUnlock = 1;  ///< how many are unlocked, and so the index of the next

private:
    void DescribePopups(Fields& fields);
    void DescribeChase(Fields& fields);
    void DescribeStunts(Fields& fields);

    void ClosePopups();
    void ChooseMap(std::string_view scene);

    Routine CountChase();
    void ShowChase(bool on);

    std::array<Handle<Button>, 6> Skills() const { return {skill1, skill2, skill3, skill4, skill5, skill6}; }
    void ListenToSkills();
    void SetSkillsActive(bool on);
    void Strike(int skill);
    void RestoreUnlocks();
    void OfferRating();

    Task flipHiding;
};

}  // namespace brakvel
