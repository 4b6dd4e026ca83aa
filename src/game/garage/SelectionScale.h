#pragma once

#include "engine/ui/UiRect.h"

namespace brakvel {

/// The chosen item of a list swells; the one before it shrinks back a little faster.
inline void ScaleAsSelected(UiRect& item, bool selected) { item.ScaleTo(selected ? 1.1f : 1, selected ? 0.5f : 0.3f); }

}  // namespace brakvel
