/*
 * Writes the latest radius to a text each frame, with an ellipsis for 0, before any measurement,
 * and for infinity, on a straight line.
 */
#include "game/driving/demos/TurnRadiusReadout.h"

#include "engine/core/Format.h"

namespace brakvel::Varne {

BRAKVEL_COMPONENT(TurnRadiusReadout);

void TurnRadiusReadout::Describe(Fields& fields) {
    REQUIRED(assistant);
    REQUIRED(text);
}

void TurnRadiusReadout::OnFrame() {
    const float radius = assistant->turnRadius;
    text->SetText(radius > 0 && radius < infinity ? Format("{:.2f} m", radius) : "…");
}

}  // namespace brakvel::Varne
