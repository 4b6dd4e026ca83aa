/*
 * Declares a board's two required fields and, on start, registers the board with the placement
 * service if the world provides one.
 */
#include "services/GadsmePlacement.h"

#include "engine/render/MeshRenderer.h"
#include "services/GadsmeSDK.h"

namespace brakvel {

BRAKVEL_COMPONENT(GadsmePlacement);

void GadsmePlacement::Describe(Fields& fields) {
    REQUIRED(placementId);
    REQUIRED(poster);
}

void GadsmePlacement::OnStart() {
    if (auto* sdk = GetWorld().Provided<GadsmeSDK>()) sdk->Register(*this);
}

}  // namespace brakvel
