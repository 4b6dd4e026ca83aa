/*
 * Finds which element a finger hits. The constructor keeps the elements with a live listener or a
 * live blocking component, in their given order, and the queries search that list. The pointers
 * they return lead into it, so they must not outlive the HitTest.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/PointerListener.h"
#include "engine/ui/UiComponent.h"

namespace brakvel {
namespace {

bool IsTarget(const Element& element) {
    bool target = false;
    element.ForEachLive<PointerListener>([&](const PointerListener&) { target = true; });
    element.ForEachLive<UiComponent>([&](const UiComponent& component) { target |= component.BlocksPointer(); });
    return target;
}

}  // namespace

HitTest::HitTest(std::vector<Element> elements) : targets(std::move(elements)) {
    std::erase_if(targets, [](const Element& element) { return !IsTarget(element); });
}

const Element* HitTest::At(const Vec2& pixel) const {
    // The last target is the frontmost, so the search runs backwards.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
        if (target->Contains(pixel)) return &*target;
    return nullptr;
}

const Element* HitTest::Of(const Object& object) const {
    const auto found = std::ranges::find(targets, &object, &Element::object);
    return found == targets.end() ? nullptr : &*found;
}

std::optional<Vec2> HitTest::TouchPoint(const Element& element) const {
    const Rect bounds = element.VisibleBounds();
    if (bounds.IsEmpty()) return std::nullopt;
    constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};
    // Tries the centre first and points near the edges later. At is compared by address, so the
    // element must come from this object's own list; a copy never matches.
    for (const float y : fractions)
        for (const float x : fractions)
            if (const Vec2 point = bounds.At({x, y}); At(point) == &element) return point;
    return std::nullopt;
}

bool AcceptsPointer(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        return listener && component->IsLive() && listener->AcceptsPointer();
    });
}

}  // namespace brakvel
