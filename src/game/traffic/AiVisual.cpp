/*
 * Draws a random rider on every enable and hands the matching ragdoll to the bot's status part.
 * That part is looked up at creation and must exist before a rider is changed.
 */
#include "game/traffic/AiVisual.h"

#include "game/run/DetectDirt.h"
#include "game/run/GameManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(AiVisual);

void AiVisual::Describe(Fields& fields) {
    REQUIRED(riders);
    REQUIRED(ridersRagdoll);
    FIELD(riderNow);
    FIELD(dirt);
    STATE(status), STATE(anim);
}

void AiVisual::Validate(const Json& data) {
    // One random index serves both lists, so their lengths must match, and an empty list would
    // leave nothing to draw.
    if (riders.empty() || riders.size() != ridersRagdoll.size())
        data.Fail("a bot needs riders, and a ragdoll for each");
}

void AiVisual::OnCreate() { status = GetObject().Get<DunraScripts::MotoStatus>(); }

void AiVisual::OnEnable() {
    ChangeRider();
    if (dirt)
        dirt->GetObject().SetActive(GameManager::Instance && GameManager::Instance->mode == GameManager::dirtMode);
}

void AiVisual::ChangeRider() {
    const int index = GetRandom().Range(0, static_cast<int>(riders.size()));
    // The draw may pick the same rider again; hiding first and showing last works for that case
    // too.
    if (riderNow) riderNow->SetActive(false);
    riderNow = riders[index];
    anim = riderNow->Get<DunraScripts::MotoAnimController>();
    status->ragdollPrefab = ridersRagdoll[index];
    riderNow->SetActive(true);
}

}  // namespace brakvel
