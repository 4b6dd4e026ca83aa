#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace brakvel {

/// One sounding of a clip.
struct Playback {
    Handle<AudioSource> source;
    Asset<SoundClip> clip;
    bool loops = false;
    float volumeScale = 1;
    float played = 0;  ///< seconds of the clip
    bool ended = false;
    std::unique_ptr<AudioDevice::Channel> channel = nullptr;
};

/// Keeps what is sounding, and passes it to the world's AudioDevice if it has one. The main camera is the listener.
class Mixer : public System {
public:
    explicit Mixer(World& world) : world(world) {}

    std::shared_ptr<Playback> Begin(Playback playback);
    void StopAll(const AudioSource& source);
    const std::vector<std::shared_ptr<Playback>>& Playbacks() const { return playbacks; }

    void Run(Phase phase) override;

private:
    void Sound(Playback& playback, AudioDevice& device) const;

    World& world;
    std::vector<std::shared_ptr<Playback>> playbacks;
};

}  // namespace brakvel
