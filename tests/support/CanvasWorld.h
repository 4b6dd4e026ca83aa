/*
 * Builds a canvas from JSON text and plays pointer and key events into it. Each event is fed to
 * `Input` and followed by a frame, so a test can check the result as soon as the call returns.
 * Objects are then looked up by name below `root`.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"
#include "support/TestWorld.h"

namespace brakvel {

/// A world with one canvas at one pixel a unit, and fingers to put on it. Each act takes a frame.
struct CanvasWorld : TestWorld {
    // `children` is the inside of a JSON object, without its braces: `"a": {}` becomes `{"Canvas":
    // {}, "children": {"a": {}}}`.
    explicit CanvasWorld(const std::string& children) {
        world.screenSize = {1920, 1080};
        root = Make(R"({"Canvas": {}, "children": {)" + children + "}}");
    }

    void Touch(PointerEvent::Kind kind, const Vec2& pixel, int finger = 0) {
        world.Use<Input>().Feed(PointerEvent{kind, finger, pixel});
        Run();
    }
    void Down(const Vec2& pixel, int finger = 0) { Touch(PointerEvent::Kind::down, pixel, finger); }
    void Move(const Vec2& pixel, int finger = 0) { Touch(PointerEvent::Kind::move, pixel, finger); }
    void Up(const Vec2& pixel, int finger = 0) { Touch(PointerEvent::Kind::up, pixel, finger); }
    // Takes two frames, so that press and release are seen apart.
    void Tap(const Vec2& pixel) {
        Down(pixel);
        Up(pixel);
    }
    void Key(const std::string& key, bool down) {
        world.Use<Input>().Feed(KeyEvent{key, down});
        Run();
    }

    // The name must exist below `root`, and for `Get` the object must have the component: neither
    // is checked.
    Object& Named(std::string_view name) { return *root->FindBelow(name); }
    template <class T>
    T& Get(std::string_view name) {
        return *Named(name).Get<T>();
    }
    CanvasSystem& Canvases() { return world.Use<CanvasSystem>(); }
    // The first element of that name counts; without one the result is a default `Rect`.
    Rect BoundsOf(std::string_view name) {
        for (const Element& element : Canvases().Elements())
            if (element.object->Name() == name) return element.VisibleBounds();
        return {};
    }

    Handle<Object> root;
};

}  // namespace brakvel
