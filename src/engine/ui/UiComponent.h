#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class CanvasMesh;
struct Element;

/// How an object and all below it depart from their layout for the moment: pressed, fading, sliding in.
struct Appearance {
    Vec2 offset{0};  ///< canvas units
    float scale = 1;
    float turn = 0;  ///< degrees, anticlockwise
    Color tint = white;
    bool clipsChildren = false;
};

/// A component that takes part in a canvas. It is asked only when the canvas is drawn or touched.
class UiComponent : public Component {
public:
    virtual void Adjust(Appearance&) const {}
    virtual void Draw(CanvasMesh&, const Element&) {}
    /// Whether it keeps fingers from what lies behind its rectangle.
    virtual bool BlocksPointer() const { return false; }
};

}  // namespace brakvel
