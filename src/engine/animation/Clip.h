#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brakvel {

class Fields;
class Json;
struct Loader;

/// Values spread evenly over a clip. In content: a list of them, or one alone that holds throughout.
template <class T>
struct Track {
    std::vector<T> keys;
};

/// Where in its tracks a clip is.
struct ClipPhase {
    float progress;  ///< 0..1
    bool loop;       ///< the last key leads back to the first

    template <class T>
    T Sample(const Track<T>& track) const {
        const size_t count = track.keys.size();
        if (count == 1) return track.keys.front();
        const float along = progress * static_cast<float>(loop ? count : count - 1);
        const auto before = static_cast<size_t>(along);
        const float t = along - static_cast<float>(before);
        return Lerp(track.keys[before % count], track.keys[(before + 1) % count], t * t * (3 - 2 * t));
    }
};

/// A movement: local rotations and positions of objects, by their names.
struct Clip {
    void Describe(Fields& fields);
    ClipPhase PhaseAt(float seconds) const;

    float length = 1;  ///< seconds
    bool loop = false;
    std::map<std::string, Track<Quat>> rotations;
    std::map<std::string, Track<Vec3>> positions;
};

void ReadValue(Track<Quat>& track, const Json& data, Loader& loader);
void ReadValue(Track<Vec3>& track, const Json& data, Loader& loader);
Json WriteValue(const Track<Quat>& track);
Json WriteValue(const Track<Vec3>& track);

}  // namespace brakvel
