#pragma once

#include "engine/render/Picture.h"
#include "engine/render/ScenePainter.h"

namespace brakvel {

/// Draws a picture under studio lights and puts it into its texture's pixels.
void Develop(const Picture& picture, ScenePainter& painter);

}  // namespace brakvel
