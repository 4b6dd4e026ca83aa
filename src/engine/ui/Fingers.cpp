/*
 * Follows each finger and each held shortcut key as a press on one control, from down to up, drag
 * and click. Update first drops presses that can no longer go on, then takes pointer events, key
 * releases, held keys and the wheel. Every start goes through Press and every end through Release,
 * which together give a control one down and one up however many fingers hold it. Listeners run in
 * the midst of this and may call LetGo, so indices are checked again after them.
 */
#include "engine/ui/Fingers.h"

#include "engine/input/Presence.h"
#include "engine/scene/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shortcut.h"

namespace brakvel {
namespace {

// Shared by all key presses, which are told apart by their key. A pointer event must not use this
// id, or Take would find a key's press.
constexpr int keyPointer = -1;
constexpr float dragThreshold = 16;  ///< canvas units that a finger may slip and still tap
constexpr float wheelNotch = 140;    ///< canvas units

/// The nearest object, from this one upwards, with a listener that passes the test.
template <class Test>
Object* NearestControl(Object* object, Test&& test) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* listener = dynamic_cast<PointerListener*>(component.get()))
                if (component->IsLive() && test(*listener)) return object;
    return nullptr;
}

// May return the object itself, when it takes drags and accepts the pointer.
Object* DragTaker(Object* object) {
    return NearestControl(object,
                          [](const auto& listener) { return listener.TakesDrags() && listener.AcceptsPointer(); });
}

bool HasKey(const Element& element, const std::string& key) {
    bool has = false;
    element.ForEachLive<Shortcut>([&](const Shortcut& shortcut) { has |= std::ranges::count(shortcut.keys, key) > 0; });
    return has;
}

}  // namespace

void Fingers::Update() {
    const bool takesInput = world.Use<Presence>().TakesInput();
    for (size_t index = fingers.size(); index-- > 0;) {
        if (index >= fingers.size()) continue;  // a listener that was told has let go of others
        const Object* control = fingers[index].control.Get();
        // Covers a control that was destroyed or disabled, and input being withheld; none of these
        // may click.
        if (!takesInput || !control || !AcceptsPointer(*control)) Release(index, false);
    }
    if (!takesInput) return;

    Input& input = world.Use<Input>();
    for (const PointerEvent& event : input.PointerEvents()) Take(event);
    for (const KeyEvent& event : input.KeyEvents())
        if (!event.down) TakeRelease(event.key);
    // A key that is held presses its control as soon as it can reach it: when it goes down, when the control is
    // shown again or comes out from behind a popup, or when it has been let go. Only a press that begins there
    // may click: a key held from before takes only what acts while held.
    for (const std::string& key : std::vector(input.HeldKeys())) {
        // No down event for the key in this update means that it was held from before.
        const bool late = std::ranges::none_of(input.KeyEvents(),
                                               [&](const KeyEvent& event) { return event.down && event.key == key; });
        // A key that already has a press is passed over, so holding it does not press again. It is
        // claimed only when a control took it.
        if (std::ranges::find(fingers, key, &Finger::key) == fingers.end() && PressShortcut(key, late))
            input.Claim(key);
    }
    if (input.Wheel() != 0) TakeWheel(input);
}

void Fingers::Take(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    const auto known = std::ranges::find(fingers, event.id, [](const Finger& finger) { return finger.pointer.id; });
    if (known != fingers.end()) {
        const size_t index = known - fingers.begin();
        if (event.kind == Kind::move) return Move(index, event.position);
        // Release judges the click by where the finger was lifted, not by its last known place.
        if (event.kind == Kind::up) known->pointer.position = event.position;
        // A second down with a known id also ends up here: the old press ends without a click, and
        // a new one starts below.
        Release(index, event.kind == Kind::up);
    }
    if (event.kind != Kind::down) return;

    const HitTest hits(canvases.Elements());
    const Element* hit = hits.At(event.position);
    if (!hit) return;
    // When the object hit does not accept the pointer, a parent that takes drags may, so a drag
    // can start on a passive child.
    Object* control = AcceptsPointer(*hit->object) ? hit->object : DragTaker(hit->object);
    if (control) Press({.pointer = {event.id, event.position}}, *control, hits);
}

void Fingers::TakeRelease(const std::string& key) {
    const auto known = std::ranges::find(fingers, key, &Finger::key);
    if (known != fingers.end()) Release(known - fingers.begin(), true);
}

void Fingers::TakeWheel(const Input& input) {
    const HitTest hits(canvases.Elements());
    const Element* hit = hits.At(input.PointerPosition());
    if (auto* view = hit ? hit->object->GetInParents<ScrollView>() : nullptr)
        view->ScrollBy(-input.Wheel() * wheelNotch);
}

// Searches from the front, so the topmost control within reach wins, and blocked ones are passed
// over. The first one in reach settles the result, even if Press refuses a late key.
bool Fingers::PressShortcut(const std::string& key, bool late) {
    const std::vector<Element> elements = canvases.Elements();
    const HitTest hits(elements);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (!HasKey(*element, key)) continue;
        // The shortcut may sit on a child, so the press goes to the nearest object upwards with a
        // live listener.
        Object* control = NearestControl(element->object, [](const auto&) { return true; });
        const Element* target = control && AcceptsPointer(*control) ? hits.Of(*control) : nullptr;
        if (const auto point = target ? hits.TouchPoint(*target) : std::nullopt)
            return Press({.pointer = {keyPointer, *point}, .key = key, .late = late}, *control, hits);
    }
    return false;
}

void Fingers::Move(size_t index, const Vec2& position) {
    Object* taker = DragTaker(fingers[index].control.Get());
    // The stored position stays put until the threshold is passed, so small moves add up. At scale
    // 0.5, 5 pixels are 10 units and too few; 5 more make 20, and the drag starts with all 20.
    const Vec2 motion = (position - fingers[index].pointer.position) / Canvas::ScaleFor(world.screenSize);
    if (!taker || (!fingers[index].dragging && Length(motion) < dragThreshold)) return;

    const HitTest hits(canvases.Elements());
    const Element* element = hits.Of(*taker);
    if (!element) return;
    // A drag that starts on a button inside a scroll view passes to the view: the button gets its
    // up without a click, and the view a down.
    if (fingers[index].control.Get() != taker) {
        const Pointer pointer = fingers[index].pointer;
        Release(index, false);
        Press({.pointer = pointer}, *taker, hits);
        // Press appends the new finger last, after telling its listeners.
        index = fingers.size() - 1;
    }
    Finger& finger = fingers[index];
    finger.dragging = true;
    finger.pointer = {finger.pointer.id, position, element->ToLocal(position), motion};
    Tell(finger, &PointerListener::OnDrag);
}

// Fixes the list of listeners for the whole press, so drag, up and click go to those chosen here.
// A late press keeps only those that act while held, and fails if there are none.
bool Fingers::Press(Finger finger, Object& control, const HitTest& hits) {
    finger.control = control;
    if (const Element* element = hits.Of(control)) finger.pointer.local = element->ToLocal(finger.pointer.position);
    for (const auto& component : control.Components()) {
        const auto* listener = dynamic_cast<PointerListener*>(component.get());
        if (listener && component->IsLive() && listener->AcceptsPointer() &&
            (!finger.late || listener->ActsWhileHeld()))
            finger.listeners.emplace_back(*component);
    }
    if (finger.late && finger.listeners.empty()) return false;
    // Asked before the finger is added, so only the first finger on a control sends a down.
    if (!IsHeld(&control)) Tell(finger, &PointerListener::OnPointerDown);
    fingers.push_back(std::move(finger));
    return true;
}

void Fingers::Release(size_t index, bool mayClick) {
    // Taken out of the list before any listener is told, so IsHeld counts only the others and a
    // nested LetGo cannot release it twice.
    const Finger finger = std::move(fingers[index]);
    fingers.erase(fingers.begin() + static_cast<ptrdiff_t>(index));
    const Object* control = finger.control.Get();
    // While another finger still holds the control there is neither up nor click; the last one to
    // leave brings both.
    if (!control || IsHeld(control)) return;
    Tell(finger, &PointerListener::OnPointerUp);
    if (!mayClick || finger.dragging || !AcceptsPointer(*control)) return;

    // Laid out again after the up, since listeners may have changed the screen. A control without
    // a free touch point gets no click.
    const HitTest hits(canvases.Elements());
    const Element* element = hits.Of(*control);
    if (!element || !hits.TouchPoint(*element)) return;
    // The margin makes up for the rim that a control loses as it shrinks under the finger.
    const bool over = element->LocalRect().Grown(dragThreshold).Contains(element->ToLocal(finger.pointer.position));
    // A key has no place of its own, so its click counts even if the control has moved from the
    // point first pressed.
    if (over || !finger.key.empty()) Tell(finger, &PointerListener::OnClick);
}

void Fingers::LetGo(const Object& control) {
    // Runs backwards and checks the index each time, as a listener told by Release may let go of
    // more.
    for (size_t index = fingers.size(); index-- > 0;)
        if (index < fingers.size() && fingers[index].control.Get() == &control) Release(index, false);
}

bool Fingers::IsHeld(const Object* control) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.control.Get() == control; });
}

void Fingers::Tell(const Finger& finger, Call call) {
    // Each handle is looked up just before its call, because an earlier listener may have
    // destroyed the component. The cast holds since Press lists only pointer listeners.
    for (const Handle<Component>& handle : finger.listeners)
        if (Component* component = handle.Get())
            Guarded(component, [&] { (dynamic_cast<PointerListener&>(*component).*call)(finger.pointer); });
}

}  // namespace brakvel
