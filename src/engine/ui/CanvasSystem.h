#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Element.h"

namespace brakvel {

class Fingers;

struct ControlInfo {
    std::string name;
    std::vector<std::string> actions;
    Vec2 min, max, touchPoint;  ///< pixels from the bottom left
};

/// Knows the canvases, and turns input into presses on their controls. Nothing is laid out until something is
/// drawn, touched or asked for.
class CanvasSystem : public System {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    void Run(Phase phase) override;

    /// All that is on the screen now, from the back to the front.
    std::vector<Element> Elements() const;
    /// Whether a finger at this pixel would land on the interface, and not on the world behind it.
    bool Covers(const Vec2& pixel) const;
    /// Those that are enabled, visible and not covered at their touch point.
    std::vector<ControlInfo> ReachableControls() const;
    /// Lifts every finger and key from the control, without a click, as when it is hidden for a moment.
    void LetGo(const Object& control);
    /// Without their tags.
    std::vector<std::string> VisibleTexts() const;
    /// "path: text" for each text on the screen that is too large for its rectangle, or reaches off the screen.
    std::vector<std::string> OverflowingTexts() const;

private:
    World& world;
    std::vector<Handle<Canvas>> canvases;  ///< by rising sort order, then by age
    std::unique_ptr<Fingers> fingers;
};

}  // namespace brakvel
