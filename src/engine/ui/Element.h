#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace brakvel {

class Canvas;

/// An active object of a canvas, as it stands on the screen now. Its local space has canvas units, and its origin
/// at the centre of its rectangle.
struct Element {
    Vec2 ToScreen(const Vec2& local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 ToLocal(const Vec2& pixel) const;
    Rect LocalRect() const { return Rect::Around(Vec2{0}, size); }
    /// The pixels around what is not clipped away.
    Rect VisibleBounds() const;
    bool Contains(const Vec2& pixel) const;

    /// Visits its components that are a T and are live.
    template <class T, class Visit>
    void ForEachLive(Visit&& visit) const {
        for (const auto& component : object->Components())
            if (auto* found = dynamic_cast<T*>(component.get()); found && component->IsLive()) visit(*found);
    }

    Object* object = nullptr;
    Vec2 size{0};
    Vec2 origin{0}, xAxis{1, 0}, yAxis{0, 1};  ///< pixels
    Rect clip;                                 ///< pixels
    Color tint = white;
};

/// Lays the canvas out and appends its elements, from the back to the front.
void Arrange(const Canvas& canvas, std::vector<Element>& elements);

}  // namespace brakvel
