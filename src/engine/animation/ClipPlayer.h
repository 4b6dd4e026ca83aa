#pragma once

#include <vector>

#include "engine/animation/StateGraph.h"
#include "engine/core/Handle.h"

namespace brakvel {

class Object;

/// Poses objects by the clips of a graph. Each pose starts afresh, so constraints may work on top of it.
class ClipPlayer {
public:
    /// Takes the skeleton's present pose as its rest pose. Tracks name its bones, or other objects below `owner`.
    /// Throws ContentError for a track that names neither.
    void Bind(const StateGraph& graph, Object& skeleton, Object& owner);

    /// The next poses fade in from the last one.
    void BeginFade(float seconds);
    /// Makes the objects' present pose the last one.
    void AdoptPresentPose();
    void Apply(size_t clip, ClipPhase phase, float deltaTime);

private:
    struct Channel {
        Handle<Object> object;
        Pose rest, last, fadeStart;
    };
    struct Tracks {
        const Track<Quat>* rotation = nullptr;
        const Track<Vec3>* position = nullptr;
    };

    size_t AddChannel(Object& object);
    Tracks& TracksFor(size_t clip, const std::string& name, Object& owner);

    std::vector<Channel> channels;
    std::vector<std::vector<Tracks>> tracks;  ///< by clip, then by channel
    float fadeLength = 0, fadeLeft = 0;       ///< seconds
};

}  // namespace brakvel
