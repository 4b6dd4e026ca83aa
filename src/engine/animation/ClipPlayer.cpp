/*
 * Writes the sampled pose of a clip to a set of objects, one channel for each. Bind fills the
 * channels and a table of tracks by clip and channel; Apply then samples one clip and blends in
 * the pose from which the latest fade began.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Curve.h"
#include "engine/scene/Object.h"

namespace brakvel {

void ClipPlayer::Bind(const StateGraph& graph, Object& skeleton, Object& owner) {
    channels.clear();
    // Sized before the first channel is added, because AddChannel appends an entry to the list of
    // each clip.
    tracks.assign(graph.clips.size(), {});
    skeleton.ForEachInTree([&](Object& bone) { AddChannel(bone); });
    for (size_t clip = 0; clip < graph.clips.size(); ++clip) {
        // Only pointers into the graph's maps are kept, so the graph must outlive this binding
        // unchanged.
        for (const auto& [name, track] : graph.clips[clip].rotations) TracksFor(clip, name, owner).rotation = &track;
        for (const auto& [name, track] : graph.clips[clip].positions) TracksFor(clip, name, owner).position = &track;
    }
}

size_t ClipPlayer::AddChannel(Object& object) {
    channels.push_back({object, object.LocalPose(), object.LocalPose(), object.LocalPose()});
    for (std::vector<Tracks>& ofClip : tracks) ofClip.emplace_back();
    return channels.size() - 1;
}

// The reference lasts only until the next AddChannel, which may move the entries.
ClipPlayer::Tracks& ClipPlayer::TracksFor(size_t clip, const std::string& name, Object& owner) {
    for (size_t index = 0; index < channels.size(); ++index)
        if (channels[index].object->Name() == name) return tracks[clip][index];
    Object* other = owner.FindBelow(name);
    if (!other) throw ContentError("a clip moves \"" + name + "\", which is not below " + owner.Path());
    const size_t added = AddChannel(*other);
    return tracks[clip][added];
}

void ClipPlayer::BeginFade(float seconds) {
    fadeLength = fadeLeft = seconds;
    // The last pose already contains any unfinished fade, so a fade that interrupts another starts
    // without a jump.
    for (Channel& channel : channels) channel.fadeStart = channel.last;
}

void ClipPlayer::AdoptPresentPose() {
    for (Channel& channel : channels) channel.last = channel.object->LocalPose();
}

void ClipPlayer::Apply(size_t clip, ClipPhase phase, float deltaTime) {
    fadeLeft = std::max(fadeLeft - deltaTime, 0.f);
    // A fade of 0 seconds leaves nothing to divide: the new clip shows at once.
    const float oldShare = fadeLeft > 0 ? Eased(Ease::inOutQuad, fadeLeft / fadeLength) : 0;
    for (size_t index = 0; index < channels.size(); ++index) {
        Channel& channel = channels[index];
        const auto [rotation, position] = tracks[clip][index];
        Pose& pose = channel.last;
        // What the clip does not move returns to rest, so changes made by rigs or IK do not pile
        // up from frame to frame.
        pose.rotation = rotation ? phase.Sample(*rotation) : channel.rest.rotation;
        pose.position = position ? phase.Sample(*position) : channel.rest.position;
        if (oldShare > 0) {
            pose.rotation = Lerp(pose.rotation, channel.fadeStart.rotation, oldShare);
            pose.position = Lerp(pose.position, channel.fadeStart.position, oldShare);
        }
        channel.object->SetLocalPose(pose);
    }
}

}  // namespace brakvel
