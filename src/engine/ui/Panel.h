#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace brakvel {

class CanvasMesh;

/// Draws a sprite without shapes: its shadow, lip, face and border.
void DrawPanel(CanvasMesh& mesh, const Sprite& sprite, const Rect& rect, const Color& tint);

}  // namespace brakvel
