/*
 * Marks its object's appearance so that the children are clipped.
 */
#include "engine/ui/Mask.h"

namespace brakvel {

BRAKVEL_COMPONENT(Mask);

void Mask::Adjust(Appearance& appearance) const { appearance.clipsChildren = true; }

}  // namespace brakvel
