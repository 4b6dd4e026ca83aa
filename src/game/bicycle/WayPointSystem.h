#pragma once

#include <array>
#include <vector>

#include "engine/scene/Fields.h"

namespace brakvel::KelvoScripts {

enum class RecordingState { DoNothing, Record, Playback };
constexpr auto EnumNames(RecordingState) { return std::array{"DoNothing", "Record", "Playback"}; }

/// A list of flags in content; a packed list has no `bool` that the general reader could fill.
struct FlagList : std::vector<bool> {};
void ReadValue(FlagList& flags, const Json& data, Loader& loader);
Json WriteValue(const FlagList& flags);

/// A recorded ride: five lists with one entry for every `frameIncrement` frames.
struct WayPointSystem {
    struct WayPoint {
        Vec3 position;
        Quat rotation;
        std::array<int, 2> movement;  ///< steer and throttle, each -1, 0 or 1
        bool sprint;
        int bunnyHop;
    };

    void Describe(Fields& fields);
    bool ListsMatch() const;
    size_t Size() const { return movementInstructionSet.size(); }
    WayPoint At(size_t index) const;
    /// Keeps the position to the centimetre.
    void Append(const WayPoint& point);
    void Clear();

    RecordingState recordingState = RecordingState::DoNothing;
    int frameIncrement = 1;
    std::vector<Vec3> bicyclePositionTransform;
    std::vector<Quat> bicycleRotationTransform;
    std::vector<std::array<int, 2>> movementInstructionSet;
    FlagList sprintInstructionSet;
    std::vector<int> bHopInstructionSet;
};

}  // namespace brakvel::KelvoScripts
