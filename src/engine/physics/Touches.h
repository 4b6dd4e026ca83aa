#pragma once

#include <map>
#include <vector>

#include "engine/physics/ContactListener.h"

namespace brakvel {

struct ColliderState;

/// Remembers which colliders touch, and tells their listeners what has changed once the step is over.
class Touches {
public:
    /// A contact begins when it `presses`, and lasts while it is noted at all. `normal` points out of `b`, and
    /// `relativeVelocity` is that of `b` less that of `a`.
    void NoteContact(const ColliderState& a, const ColliderState& b, bool presses, const Vec3& point,
                     const Vec3& normal, const Vec3& relativeVelocity);
    void NoteOverlap(const ColliderState& a, const ColliderState& b);
    void Deliver();

private:
    struct Party {
        static Party Of(const ColliderState& state);
        template <class Call>
        void Tell(const Call& call) const;

        Touch touch;
        Handle<Object> bodyObject;
    };
    struct Pair {
        Party a, b;
        bool isOverlap = false;
        Vec3 point{0}, normal{0}, relativeVelocity{0};
        bool isNew = true;
        bool noted = true;  ///< in this step
    };
    using Key = std::pair<uint64_t, uint64_t>;

    static Key KeyOf(const ColliderState& a, const ColliderState& b);
    static void TellBoth(const Pair& pair, void (ContactListener::*call)(const Touch&));
    static void TellContact(const Pair& pair);
    /// False when the pair is not known.
    bool Renew(const Key& key);

    std::map<Key, Pair> pairs;
};

}  // namespace brakvel
