/*
 * Turns events fed between frames into one frame's view of keys, pointers, wheel and axes. Feeding
 * only queues; in the events phase Run moves the front of each queue into this frame's lists,
 * updates what is held, and then eases the key axes towards the held keys. The key and pointer
 * queries read those results, so they change once a frame, except that a claim hides a key's
 * events at once.
 */
#include "engine/input/Input.h"

namespace brakvel {
namespace {

constexpr float axisRate = 3;           ///< full deflections a second
constexpr float mouseAxisScale = 0.1f;  ///< per pixel
constexpr float keyTilt = 0.34f;        ///< g: a phone tipped by 20 degrees

bool Ends(const PointerEvent& event) {
    return event.kind == PointerEvent::Kind::up || event.kind == PointerEvent::Kind::cancel;
}

/// Takes events off the front of a queue, up to the first that would undo one taken before it.
template <class Event, class Undoes>
void TakeFrame(std::vector<Event>& queue, std::vector<Event>& taken, Undoes undoes) {
    taken.clear();
    for (const Event& event : queue) {
        // Stops at the clash instead of skipping it, so later events keep their order: of W down,
        // W up, D down, one frame takes the first and the next takes the other two.
        if (std::ranges::any_of(taken, [&](const Event& earlier) { return undoes(event, earlier); })) break;
        taken.push_back(event);
    }
    queue.erase(queue.begin(), queue.begin() + std::ssize(taken));
}

template <class T>
void SetHeld(std::vector<T>& held, const T& item, bool down) {
    // Erasing first keeps an item in the list once, even if it is reported down twice.
    std::erase(held, item);
    if (down) held.push_back(item);
}

}  // namespace

void Input::Feed(const PointerEvent& event) { fedPointers.push_back(event); }

void Input::Feed(KeyEvent event) { fedKeys.push_back(std::move(event)); }

void Input::FeedWheel(float notches) { fedWheel += notches; }

void Input::ReleaseAll() {
    // A press still queued is dropped and never shows. The releases of what is held are queued in
    // its place, so the held lists change only at the next Run.
    fedKeys.clear();
    fedPointers.clear();
    for (const std::string& key : heldKeys) Feed(KeyEvent{key, false});
    for (const int id : heldPointers) Feed(PointerEvent{PointerEvent::Kind::cancel, id, pointerPosition});
}

void Input::Run(Phase phase) {
    if (phase != Phase::events) return;
    TakeKeys();
    TakePointers();
    wheel = std::exchange(fedWheel, 0);
    // At a delta of 0.02 s the step is 0.06, so an axis goes from 0 to 1 in 17 frames, and from -1
    // to 1 in twice the time.
    const float step = axisRate * time.realDelta;
    smoothedAxes = {MoveTowards(smoothedAxes.x, RawAxis("Horizontal"), step),
                    MoveTowards(smoothedAxes.y, RawAxis("Vertical"), step)};
}

void Input::TakeKeys() {
    // A claim outlives the release by the rest of that frame, so that HasEvent hides the release
    // as well; it ends here, before a new press is taken.
    std::erase_if(claimedKeys, [&](const std::string& key) { return !KeyHeld(key); });  // its release has been seen
    TakeFrame(fedKeys, keyEvents,
              [](const KeyEvent& event, const KeyEvent& earlier) { return event.key == earlier.key; });
    // Drops events that change nothing, such as repeated downs of a held key. This must compare
    // with heldKeys before the loop below updates it, and works because a frame has at most one
    // event for each key.
    std::erase_if(keyEvents, [&](const KeyEvent& event) { return event.down == KeyHeld(event.key); });
    for (const KeyEvent& event : keyEvents) SetHeld(heldKeys, event.key, event.down);
}

void Input::TakePointers() {
    // Only an end waits, and only for a down of the same finger; moves, or an up and then a new
    // down, may share a frame.
    TakeFrame(fedPointers, pointerEvents, [](const PointerEvent& event, const PointerEvent& earlier) {
        return event.id == earlier.id && Ends(event) && earlier.kind == PointerEvent::Kind::down;
    });
    pointerMotion = Vec2{0};
    for (const PointerEvent& event : pointerEvents) {
        const bool moves = event.kind == PointerEvent::Kind::move;
        if (!moves) SetHeld(heldPointers, event.id, !Ends(event));
        if (event.id != primaryPointer) continue;
        // Needs the old position, so it comes before the assignment. A down sets the position
        // without adding motion, so a finger that lands elsewhere makes no jump. Down at x 100,
        // then moves to 104 and 110, give 10 pixels.
        if (moves) pointerMotion += event.position - pointerPosition;
        pointerPosition = event.position;
    }
}

void Input::Claim(std::string_view key) {
    // A key is held from the frame of its press, so a claim in that frame hides the press from
    // whoever asks later.
    if (KeyHeld(key) && !IsClaimed(key)) claimedKeys.emplace_back(key);
}

bool Input::IsClaimed(std::string_view key) const { return std::ranges::find(claimedKeys, key) != claimedKeys.end(); }

bool Input::KeyHeld(std::string_view key) const { return std::ranges::find(heldKeys, key) != heldKeys.end(); }

bool Input::KeyPressed(std::string_view key) const { return HasEvent(key, true); }

bool Input::KeyReleased(std::string_view key) const { return HasEvent(key, false); }

bool Input::HasEvent(std::string_view key, bool down) const {
    return !IsClaimed(key) && std::ranges::any_of(keyEvents, [&](const KeyEvent& event) {
        return event.down == down && event.key == key;
    });
}

bool Input::ButtonHeld(std::string_view name) const { return name == "Jump" && KeyHeld("Space"); }

float Input::RawAxis(std::string_view name) const {
    // Two keys for the same direction count once, and opposite directions cancel to 0.
    const auto either = [&](const char* key, const char* arrow) { return KeyHeld(key) || KeyHeld(arrow) ? 1.f : 0.f; };
    if (name == "Horizontal") return either("D", "Right") - either("A", "Left");
    if (name == "Vertical") return either("W", "Up") - either("S", "Down");
    if (name == "Mouse X") return pointerMotion.x * mouseAxisScale;
    if (name == "Mouse Y") return pointerMotion.y * mouseAxisScale;
    return 0;
}

float Input::Axis(std::string_view name) const {
    return name == "Horizontal" ? smoothedAxes.x : name == "Vertical" ? smoothedAxes.y : RawAxis(name);
}

bool Input::PointerHeld() const { return std::ranges::find(heldPointers, primaryPointer) != heldPointers.end(); }

bool Input::PointerPressed() const {
    return std::ranges::any_of(pointerEvents, [](const PointerEvent& event) {
        return event.id == primaryPointer && event.kind == PointerEvent::Kind::down;
    });
}

Vec3 Input::Acceleration() const { return acceleration + rightAxis * (smoothedAxes.x * keyTilt); }

}  // namespace brakvel
