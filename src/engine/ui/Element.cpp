/*
 * Lays out a canvas as a flat list of elements with screen positions, tints and clips. Arrange
 * starts from an element that stands for the screen; Place and ArrangeChildren then call each
 * other down the tree. Each parent is appended before its children and each child before its later
 * siblings, which gives the order from back to front.
 */
#include "engine/ui/Element.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"

namespace brakvel {
namespace {

void ArrangeChildren(const Element& parent, std::vector<Element>& elements);

/// `rect` is in the parent's local space.
void Place(Object& object, const Rect& rect, const Element& parent, std::vector<Element>& elements) {
    // The copy hands down the parent's clip; the other fields are set anew below.
    Element element = parent;
    element.object = &object;
    element.size = rect.Size();

    Appearance appearance;
    element.ForEachLive<UiComponent>([&](const UiComponent& component) { component.Adjust(appearance); });
    const Vec3 right = object.LocalRotation() * rightAxis;
    const float turn = std::atan2(right.y, right.x) + Radians(appearance.turn);
    const Vec2 scale = Vec2(object.LocalScale()) * appearance.scale;
    element.origin = parent.ToScreen(rect.Center() + appearance.offset);
    // The turned axes are built from the parent's, so turns and scales add up down the tree. A
    // quarter turn makes the parent's yAxis the new xAxis, and its negated xAxis the new yAxis.
    element.xAxis = (parent.xAxis * std::cos(turn) + parent.yAxis * std::sin(turn)) * scale.x;
    element.yAxis = (parent.yAxis * std::cos(turn) - parent.xAxis * std::sin(turn)) * scale.y;
    element.tint = parent.tint * appearance.tint;
    elements.push_back(element);

    // Narrowed only after the element is stored, so it limits the children and not the element
    // itself. The bounds are already cut to the inherited clip, so nested clips only shrink.
    if (appearance.clipsChildren) element.clip = element.VisibleBounds();
    ArrangeChildren(element, elements);
}

void ArrangeChildren(const Element& parent, std::vector<Element>& elements) {
    if (parent.object->Children().empty()) return;
    const Grid* grid = parent.object->Get<Grid>();
    const std::vector<Rect> cells = grid ? grid->Cells() : std::vector<Rect>{};
    auto cell = cells.begin();
    for (Object* child : parent.object->Children()) {
        if (!child->IsSelfActive()) continue;
        const UiRect* placed = child->Get<UiRect>();
        // Cells must hold one rectangle for each self-active child, in order. A nested canvas uses
        // up its cell too, though it is not placed here.
        const Rect rect = grid ? *cell++ : placed ? placed->Within(parent.LocalRect()) : parent.LocalRect();
        if (!child->Get<Canvas>()) Place(*child, rect, parent, elements);  // a canvas stands by its own sort order
    }
}

}  // namespace

Vec2 Element::ToLocal(const Vec2& pixel) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // An element scaled to nothing has no inverse; the infinite point lies in no rectangle, so it
    // cannot be hit.
    if (determinant == 0) return Vec2{infinity};
    const Vec2 offset = pixel - origin;
    // Inverts the two axes: with xAxis (2, 0), yAxis (0, 2) and offset (10, 4) it gives (20, 8) /
    // 4 = (5, 2).
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

Rect Element::VisibleBounds() const {
    // The upright box around a turned rectangle: 100x50 after a quarter turn spans 50x100.
    return Rect::Around(origin, glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y).Intersected(clip);
}

bool Element::Contains(const Vec2& pixel) const { return clip.Contains(pixel) && LocalRect().Contains(ToLocal(pixel)); }

void Arrange(const Canvas& canvas, std::vector<Element>& elements) {
    const Vec2 pixels = canvas.GetWorld().screenSize;
    const float scale = Canvas::ScaleFor(pixels);
    const Element screen{.origin = pixels * 0.5f, .xAxis = {scale, 0}, .yAxis = {0, scale}, .clip = {Vec2{0}, pixels}};
    Place(canvas.GetObject(), Rect::Around(Vec2{0}, canvas.Size()), screen, elements);
}

}  // namespace brakvel
