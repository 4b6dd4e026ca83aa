#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// The root of a screen-filling interface. Its children are drawn in order, later ones on top.
class Canvas : public Component {
public:
    /// Always fits on the screen: a wider screen adds width, a taller one height.
    static constexpr Vec2 referenceSize{1920, 1080};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pixels to a canvas unit.
    static float ScaleFor(const Vec2& screenSize);
    /// In canvas units.
    Vec2 Size() const;

    int sortOrder = 0;  ///< higher ones are drawn over lower ones, and are touched first
};

}  // namespace brakvel
