/*
 * Copies the stunt button's own active flag to the prompts on each late frame, so one is on and
 * the other off.
 */
#include "game/hud/StuntPrompt.h"

namespace brakvel {

BRAKVEL_COMPONENT(StuntPrompt);

void StuntPrompt::Describe(Fields& fields) {
    REQUIRED(stuntButton);
    REQUIRED(askForStunt);
    REQUIRED(askForWheelie);
}

void StuntPrompt::OnLateFrame() {
    askForStunt->SetActive(stuntButton->IsSelfActive());
    askForWheelie->SetActive(!stuntButton->IsSelfActive());
}

}  // namespace brakvel
