#pragma once

#include "engine/ui/UiComponent.h"

namespace brakvel {

/// Cuts off whatever of its children lies outside its rectangle.
class Mask : public UiComponent {
public:
    void Adjust(Appearance& appearance) const override;
};

}  // namespace brakvel
