#include "engine/scene/Component.h"

namespace brakvel {

/// Marks a popup of the ad layer.
class AdsPopup : public Component {};

BRAKVEL_COMPONENT(AdsPopup);

}  // namespace brakvel
