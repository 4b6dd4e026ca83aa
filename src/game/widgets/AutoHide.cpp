/*
 * Shows a notice, hides it after a delay in real time and then runs the callback given with it.
 */
#include "game/widgets/AutoHide.h"

namespace brakvel {

BRAKVEL_COMPONENT(AutoHide);

void AutoHide::Describe(Fields& fields) {
    FIELD_IN(time, 0, 60);
    OPERATION(Hide);
    OPERATION(Close);
}

void AutoHide::Show(std::function<void()> act) {
    onHide = std::move(act);
    GetObject().SetActive(true);
}

void AutoHide::Hide() {
    // A repeated call does not restart the delay.
    if (pending.IsRunning()) return;
    pending = AfterReal(time, [this] {
        // If the notice was switched off during the wait, the callback is skipped.
        if (!GetObject().IsSelfActive()) return;
        GetObject().SetActive(false);
        if (const auto act = onHide) act();  // a copy: it may show the notice again
    });
}

void AutoHide::Close() {
    pending.Stop();
    GetObject().SetActive(false);
}

}  // namespace brakvel
