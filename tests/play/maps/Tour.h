#pragma once

#include "engine/landscape/Landscape.h"
#include "support/Catalogue.h"
#include "support/Play.h"

namespace brakvel {

inline const std::vector<std::string> mapNames{"Free 1", "Free 2", "City", "Dirt", "Free"};

/// A visit to a map, past the tutorial, with all of it streamed in and the road to oneself.
class Tour : public Play {
public:
    explicit Tour(const std::string& scene, int bike = sparrow, std::vector<std::string> preferences = {});
    /// Quits, and comes back on the same save.
    void Return();

    template <class T>
    std::vector<T*> All(bool includeInactive = false) {
        return GetWorld().FindAll<T>(includeInactive);
    }
    const Landscape& Land() { return *All<Landscape>().at(0); }
    float Balance() { return Get("Money.money").AsFloat(); }
    bool RunEnded() { return Get("GameManager.isStop").AsBool(); }

    /// Puts the bike on the ground, rolling.
    void StartAt(const Vec2& point, float yaw, float speed);
    /// Stands the bike inside that object's trigger, and lets the contact arrive.
    void Visit(const Object& object);
    /// Stands the bike at the spawn.
    void GoHome();
    void ResetRun();

private:
    void Settle();
};

}  // namespace brakvel
