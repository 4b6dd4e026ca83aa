/*
 * Keeps one entry for each touching pair of colliders, from the step in which it begins to the one
 * in which it is no longer noted. During a step the `Note` methods add entries or renew them;
 * `Deliver` then compares `noted` and `isNew` to choose what listeners hear, and resets both for
 * the next step. An overlap noted in two steps and missing in the third gives enter, stay and
 * exit.
 */
#include "engine/physics/Touches.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Guard.h"

namespace brakvel {

Touches::Party Touches::Party::Of(const ColliderState& state) {
    Object& object = state.collider.GetObject();
    const RigidBody* body = state.collider.Body();
    // Set only when the body sits on another object, so that no object is told twice.
    Object* bodyObject = body && &body->GetObject() != &object ? &body->GetObject() : nullptr;
    return {{state.collider, object, object.Name(), object.Tag(), object.Layer()}, bodyObject};
}

template <class Call>
void Touches::Party::Tell(const Call& call) const {
    // The handle is tested before each component, since a listener may destroy the object.
    for (const Handle<Object>& object : {touch.object, bodyObject}) {
        // By index, since a listener may add components.
        for (size_t index = 0; object && index < object->Components().size(); ++index) {
            Component* component = object->Components()[index].get();
            auto* listener = component->IsLive() ? dynamic_cast<ContactListener*>(component) : nullptr;
            if (listener) Guarded(component, [&] { call(*listener); });
        }
    }
}

// The smaller id comes first, so that 9 with 4 and 4 with 9 both give (4, 9).
Touches::Key Touches::KeyOf(const ColliderState& a, const ColliderState& b) { return std::minmax(a.id, b.id); }

bool Touches::Renew(const Key& key) {
    const auto known = pairs.find(key);
    if (known == pairs.end()) return false;
    return known->second.noted = true;
}

void Touches::NoteContact(const ColliderState& a, const ColliderState& b, bool presses, const Vec3& point,
                          const Vec3& normal, const Vec3& relativeVelocity) {
    // `Renew` must run first: a known pair lasts even when it no longer presses. The point, normal
    // and velocity stay those of the first press, whatever later sub-steps note.
    if (Renew(KeyOf(a, b)) || !presses) return;
    pairs.emplace(KeyOf(a, b), Pair{Party::Of(a), Party::Of(b), false, point, normal, relativeVelocity});
}

void Touches::NoteOverlap(const ColliderState& a, const ColliderState& b) {
    if (!Renew(KeyOf(a, b))) pairs.emplace(KeyOf(a, b), Pair{Party::Of(a), Party::Of(b), true});
}

// Exits go first, so that a zone learns that the old bike has left before it learns of the new one.
void Touches::Deliver() {
    // Contacts have no exit call, and are just dropped below.
    for (const auto& [key, pair] : pairs)
        if (!pair.noted && pair.isOverlap) TellBoth(pair, &ContactListener::OnTriggerExit);
    // A pair that began in this step survives, since `noted` starts out true.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.noted; });

    for (auto& [key, pair] : pairs) {
        if (pair.isOverlap)
            TellBoth(pair, pair.isNew ? &ContactListener::OnTriggerEnter : &ContactListener::OnTriggerStay);
        else if (pair.isNew)
            TellContact(pair);
        // Unless the next step notes the pair again, it ends there.
        pair.isNew = pair.noted = false;
    }
}

void Touches::TellBoth(const Pair& pair, void (ContactListener::*call)(const Touch&)) {
    pair.a.Tell([&](ContactListener& listener) { (listener.*call)(pair.b.touch); });
    pair.b.Tell([&](ContactListener& listener) { (listener.*call)(pair.a.touch); });
}

void Touches::TellContact(const Pair& pair) {
    // Each side hears of the other, with the normal pointing out of the other collider and the
    // other's velocity less its own. If `b` moves at 3 m/s and `a` rests, `a` hears 3 and `b`
    // hears -3 along that axis.
    pair.a.Tell([&](ContactListener& listener) {
        listener.OnContact({pair.b.touch, pair.point, pair.normal, pair.relativeVelocity});
    });
    pair.b.Tell([&](ContactListener& listener) {
        listener.OnContact({pair.a.touch, pair.point, -pair.normal, -pair.relativeVelocity});
    });
}

}  // namespace brakvel
