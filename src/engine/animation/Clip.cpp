/*
 * Reads and writes tracks as plain lists of keys, and turns a time in seconds into the phase at
 * which ClipPhase samples them.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/Fields.h"

namespace brakvel {
namespace {

template <class T>
void ReadTrack(Track<T>& track, const Json& data, Loader& loader) {
    // Sample takes indices modulo the key count, which must therefore not be 0.
    if (data.Items().empty()) data.Fail("a track needs a key");
    // A bare [0, 1, 0] is wrapped as a single key; [[0, 1, 0], [0, 2, 0]] is two.
    Read(track.keys, data.Items().front().IsList() ? data : Json::List({data}), loader);
}

}  // namespace

void Clip::Describe(Fields& fields) {
    FIELD_IN(length, 0.01, 600);
    FIELD(loop);
    FIELD(rotations);
    FIELD(positions);
}

ClipPhase Clip::PhaseAt(float seconds) const {
    const float progress = seconds / length;
    // Rounding down also wraps negative times: -0.25 becomes 0.75.
    return {loop ? progress - std::floor(progress) : Clamp01(progress), loop};
}

void ReadValue(Track<Quat>& track, const Json& data, Loader& loader) { ReadTrack(track, data, loader); }
void ReadValue(Track<Vec3>& track, const Json& data, Loader& loader) { ReadTrack(track, data, loader); }
Json WriteValue(const Track<Quat>& track) { return Write(track.keys); }
Json WriteValue(const Track<Vec3>& track) { return Write(track.keys); }

}  // namespace brakvel
