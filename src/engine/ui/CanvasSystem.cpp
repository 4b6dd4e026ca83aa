/*
 * Keeps the enabled canvases in drawing order and answers questions about what is on the screen.
 * Elements lays everything out afresh on each call, and hit tests, control lists and text lists
 * all start from it. Input goes to Fingers, which in turn asks this system for the elements.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"

namespace brakvel {
namespace {

template <class Visit>
void ForEachVisibleText(const std::vector<Element>& elements, Visit&& visit) {
    for (const Element& element : elements)
        element.ForEachLive<Text>([&](Text& text) {
            // The alphas multiply, so a text at 0.1 under a tint of 0.1 counts as hidden: 0.01 is
            // not above the limit.
            const bool shows = element.tint.a * text.color.a > 0.01f && !element.VisibleBounds().IsEmpty();
            if (shows && !text.text.empty()) visit(text, element);
        });
}

/// A text in a scroll view or a mask is meant to be cut off.
bool ReachesOffScreen(const Element& element, const Vec2& screenSize) {
    // A clip of another size than the screen means that some parent clips its children.
    if (element.clip.Size() != screenSize) return false;
    // One pixel of slack lets rounding at the edge pass.
    const Rect screen = element.clip.Grown(1);
    const Rect rect = element.LocalRect();
    return !screen.Contains(element.ToScreen(rect.min)) || !screen.Contains(element.ToScreen(rect.max));
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world(world), fingers(std::make_unique<Fingers>(world, *this)) {
    world.Use<Input>();
}

// Defined here because the unique_ptr needs the complete Fingers type to delete it, and the header
// only declares it.
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) {
    // Empty handles go first, because the search below reads the sort order through each one left.
    std::erase(canvases, Handle<Canvas>{});
    // The upper bound puts a canvas after those of equal order, so the one enabled last is drawn
    // on top.
    const auto above = std::ranges::upper_bound(canvases, canvas.sortOrder, {}, [](auto& c) { return c->sortOrder; });
    canvases.emplace(above, canvas);
}

void CanvasSystem::Remove(const Canvas& canvas) {
    std::erase_if(canvases, [&](const Handle<Canvas>& listed) { return listed.Get() == &canvas; });
}

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::pointers) fingers->Update();
}

std::vector<Element> CanvasSystem::Elements() const {
    std::vector<Element> elements;
    for (const Handle<Canvas>& canvas : canvases)
        if (canvas) Arrange(*canvas, elements);
    return elements;
}

bool CanvasSystem::Covers(const Vec2& pixel) const { return HitTest(Elements()).At(pixel) != nullptr; }

std::vector<ControlInfo> CanvasSystem::ReachableControls() const {
    const HitTest hits(Elements());
    std::vector<ControlInfo> controls;
    for (const Element& element : hits.Targets()) {
        // A control that is disabled or has no free point to touch is left out.
        const auto point = AcceptsPointer(*element.object) ? hits.TouchPoint(element) : std::nullopt;
        if (!point) continue;
        const Rect bounds = element.VisibleBounds();
        ControlInfo control{element.object->Name(), {}, bounds.min, bounds.max, *point};
        // One object may carry several listeners, and their actions are joined into one list.
        element.ForEachLive<PointerListener>([&](const PointerListener& listener) {
            std::ranges::copy(listener.Actions(), std::back_inserter(control.actions));
        });
        controls.push_back(std::move(control));
    }
    return controls;
}

void CanvasSystem::LetGo(const Object& control) { fingers->LetGo(control); }

std::vector<std::string> CanvasSystem::VisibleTexts() const {
    std::vector<std::string> texts;
    ForEachVisibleText(Elements(), [&](const Text& text, const Element&) { texts.push_back(text.PlainText()); });
    return texts;
}

std::vector<std::string> CanvasSystem::OverflowingTexts() const {
    std::vector<std::string> texts;
    ForEachVisibleText(Elements(), [&](Text& text, const Element& element) {
        // Either reason is enough, and a text with both is listed once.
        if (text.Overflows(element.size) || ReachesOffScreen(element, world.screenSize))
            texts.push_back(element.object->Path() + ": " + text.PlainText());
    });
    return texts;
}

}  // namespace brakvel
