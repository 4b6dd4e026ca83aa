// The driver's commands that act as a player would.

#include "drive/CommandText.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/input/Presence.h"
#include "engine/platform/Keys.h"
#include "engine/ui/CanvasSystem.h"

namespace brakvel {
namespace {

/// In g. Held in the hand a phone reads up to 1 across from gravity, and only a shake reads much more.
constexpr float strongestTilt = 4;

// A name match on any reachable control wins over an action match, hence two passes. Among equals
// the first in the canvas system's order is taken.
Vec2 TouchPointOf(World& world, const std::string& control) {
    const std::vector<ControlInfo> reachable = world.Use<CanvasSystem>().ReachableControls();
    for (const ControlInfo& candidate : reachable)
        if (candidate.name == control) return candidate.touchPoint;
    for (const ControlInfo& candidate : reachable)
        if (std::ranges::count(candidate.actions, control) > 0) return candidate.touchPoint;
    throw std::invalid_argument(Format("no control \"{}\" can be reached: it is hidden, disabled or covered", control));
}

// Maps a word to its value, and throws on a word that isn't among the choices, so each command
// refuses unknown phases alike.
template <class T>
T OneOf(const std::string& word, const std::map<std::string, T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw std::invalid_argument(Format("unexpected \"{}\"", word));
    return found->second;
}

}  // namespace

void Driver::Press(const std::string& control) {
    // The touch point is looked up before an earlier finger on this control is lifted, so a wrong
    // name throws and leaves the held fingers as they were. Each press takes a new pointer number.
    const Finger finger{nextPointer++, TouchPointOf(GetWorld(), control)};
    if (fingers.contains(control)) Release(control);
    fingers[control] = finger;
    GetWorld().Use<Input>().Feed(PointerEvent{PointerEvent::Kind::down, finger.pointer, finger.position});
}

void Driver::Release(const std::string& control) {
    // The finger is lifted where it went down, found by the name it was pressed under. The control
    // need no longer be reachable, for instance when the press itself has closed its popup.
    const auto held = fingers.extract(control);
    if (!held) return static_cast<void>(TouchPointOf(GetWorld(), control));  // idle, but a wrong name is an error
    GetWorld().Use<Input>().Feed(PointerEvent{PointerEvent::Kind::up, held.mapped().pointer, held.mapped().position});
}

Json Driver::Down(CommandText& text) {
    Press(text.Rest());
    return Json::Record();
}

Json Driver::Up(CommandText& text) {
    Release(text.Rest());
    return Json::Record();
}

Json Driver::Tap(CommandText& text) {
    const std::string control = text.Rest();
    Press(control);
    // One frame passes with the finger down and another after it is up, so the game gets to see
    // both states before the answer returns.
    Frame();
    Release(control);
    Frame();
    return Json::Record();
}

Json Driver::Pointer(CommandText& text) {
    using enum PointerEvent::Kind;
    const auto kind = OneOf<PointerEvent::Kind>(text.Word(), {{"down", down}, {"move", move}, {"up", up}});
    const Vec2 screen = GetWorld().screenSize;
    // Commands count y from the top and the input from the bottom: on a screen 720 high, a y of 20
    // becomes 700. Braces evaluate left to right, so x is read before y.
    const Vec2 position{text.Number(0, screen.x), screen.y - text.Number(0, screen.y)};
    text.End();
    GetWorld().Use<Input>().Feed(PointerEvent{kind, Input::primaryPointer, position});
    return Json::Record();
}

Json Driver::Key(CommandText& text) {
    // The state is taken off the end first, so what remains is the key's name even if it holds
    // blanks.
    const bool down = OneOf<bool>(text.LastWord(), {{"down", true}, {"up", false}});
    GetWorld().Use<Input>().Feed(KeyEvent{KeyNamed(text.Rest()), down});
    return Json::Record();
}

Json Driver::Tilt(CommandText& text) {
    const float x = text.Number(-strongestTilt, strongestTilt);
    text.End();
    // Sets the acceleration along the right axis and leaves the other axes at 0.
    GetWorld().Use<Input>().SetAcceleration(rightAxis * x);
    return Json::Record();
}

Json Driver::Away(CommandText& text) {
    text.End();
    // `Back` passes the same pointer, so the return is matched to this absence.
    GetWorld().Use<Presence>().Leave(this);
    return Json::Record();
}

Json Driver::Back(CommandText& text) {
    text.End();
    GetWorld().Use<Presence>().Return(this);
    return Json::Record();
}

}  // namespace brakvel
