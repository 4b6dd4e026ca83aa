/*
 * Adds its walls to a draw list when asked.
 */
#include "engine/render/Occluder.h"

#include "engine/render/DrawList.h"

namespace brakvel {

BRAKVEL_COMPONENT(Occluder);

void Occluder::Submit(DrawList& list) { list.screens.emplace_back(screens); }

}  // namespace brakvel
