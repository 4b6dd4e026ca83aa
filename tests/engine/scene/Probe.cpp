/*
 * Registers Probe and exposes its fields and the Note operation to content, and notes each
 * creation and frame before running the test's hook.
 */
#include "Probe.h"

namespace brakvel {

BRAKVEL_COMPONENT(Probe);

void Probe::Describe(Fields& fields) {
    FIELD(failsToCreate);
    FIELD_IN(size, 0, 10);
    FIELD(tint);
    FIELD(partner);
    FIELD(spawn);
    FIELD(onPoke);
    OPERATION(Note);
}

void Probe::OnCreate() {
    Note("create");
    // The hook runs before the failure, so a test can act while a creation that is about to fail
    // is still under way.
    if (whileCreating) whileCreating();
    if (failsToCreate) throw std::runtime_error("it could not be made");
}

void Probe::OnFrame() {
    Note("frame");
    if (eachFrame) eachFrame();
}

}  // namespace brakvel
