#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class Button;
class Image;
class PanelAnimation;

/// The lock on a stunt button, which one long enough wheelie opens.
class UnlockButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// `time` is the seconds of wheelie so far.
    void FillUnlock(float time);
    void Unlock();
    /// At the end of the unlock animation.
    void DoneUnlock() { ShowLock(false); }

    Handle<Object> ObjLock;
    Handle<Image> fill;
    Handle<Button> btn;
    Handle<PanelAnimation> animator;
    bool isLocked = true;
    float timeUnlock = 5;  ///< seconds of wheelie

private:
    void ShowLock(bool locked);
};

}  // namespace brakvel
