/*
 * Shows an amount by replaying a pop-up's animation, then runs the caller's callback and hides
 * itself.
 */
#include "game/run/AnimMoney.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace brakvel {

BRAKVEL_COMPONENT(AnimMoney);

void AnimMoney::Describe(Fields& fields) {
    REQUIRED(mText);
    OPERATION(OnDone);
}

void AnimMoney::PlayAnim(float m, Tracked& owner, std::function<void()> done) {
    GetObject().SetActive(false);  // restarts the animation
    mText->SetText("+" + FormatFloat(m));
    // Drops the callback of a pop-up that was cut short, so it cannot run at this one's end.
    act = {};
    act.Listen(owner, std::move(done));
    GetObject().SetActive(true);
}

void AnimMoney::OnDone() {
    act.Raise();
    GetObject().SetActive(false);
}

}  // namespace brakvel
