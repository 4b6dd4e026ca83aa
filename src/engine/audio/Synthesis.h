#pragma once

#include <cstdint>
#include <vector>

namespace brakvel {

struct SoundClip;

/// Mono, at `SoundClip::sampleRate`. It may run on any thread.
std::vector<int16_t> Synthesise(const SoundClip& clip);

}  // namespace brakvel
