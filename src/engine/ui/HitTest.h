#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Element.h"

namespace brakvel {

/// Where fingers land among elements that are listed from the back to the front.
class HitTest {
public:
    explicit HitTest(std::vector<Element> elements);

    /// The frontmost control or blocking element at the pixel.
    const Element* At(const Vec2& pixel) const;
    /// The element of a control or blocking object.
    const Element* Of(const Object& object) const;
    /// A pixel at which a finger reaches the element, near its centre where it can.
    std::optional<Vec2> TouchPoint(const Element& element) const;
    const std::vector<Element>& Targets() const { return targets; }

private:
    std::vector<Element> targets;
};

/// Whether the object is a control that takes a finger now.
bool AcceptsPointer(const Object& object);

}  // namespace brakvel
