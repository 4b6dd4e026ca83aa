/*
 * Owns the list of playbacks and moves them on in the present phase: dead ones are dropped, the
 * rest are sounded if there is a device, and their clocks advance either way. Others end a
 * playback by setting its mark; the list itself shrinks only in Run.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Camera.h"

namespace brakvel {

std::shared_ptr<Playback> Mixer::Begin(Playback playback) {
    return playbacks.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

void Mixer::StopAll(const AudioSource& source) {
    for (const auto& playback : playbacks)
        if (playback->source.Get() == &source) playback->ended = true;
}

void Mixer::Run(Phase phase) {
    if (phase != Phase::present) return;
    // Done before the loop, which dereferences each source without a check.
    std::erase_if(playbacks, [](const auto& playback) { return playback->ended || !playback->source; });
    AudioDevice* device = world.Provided<AudioDevice>();
    for (const auto& playback : playbacks) {
        if (device) Sound(*playback, *device);
        playback->played += world.time.realDelta * playback->source->pitch;
        const bool audible = playback->channel && !playback->channel->HasFinished();
        // A 2 s clip that does not loop ends once 2 s are played and its channel, if it has one,
        // has finished.
        playback->ended = !playback->loops && playback->played >= playback->clip->seconds && !audible;
    }
}

void Mixer::Sound(Playback& playback, AudioDevice& device) const {
    const AudioSource& source = *playback.source;
    float gain = source.Volume() * playback.volumeScale;
    if (world.IsPaused() || (source.silentWhenFrozen && world.time.scale == 0)) gain = 0;

    Vec3 direction{0};
    if (const auto listener = Camera::Main(world); listener && source.range > 0) {
        const Object& ears = listener->GetObject();
        const Vec3 offset = ears.DirectionToLocal(source.GetObject().Position() - ears.Position());
        const float nearness = 1 - Clamp01(Length(offset) / source.range);
        // At half the range nearness is 0.5 and the gain a quarter; from the full range on it is
        // 0.
        gain *= nearness * nearness;
        direction = Normalized(offset);
    }
    if (!playback.channel) playback.channel = device.Open(playback.clip, playback.loops);
    playback.channel->Update(gain, source.pitch, direction);
}

}  // namespace brakvel
