#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/scene/Fields.h"

namespace brakvel {

enum class Wave { sine, triangle, saw, square, noise };
constexpr auto EnumNames(Wave) { return std::array{"sine", "triangle", "saw", "square", "noise"}; }

/// One oscillator with its filters and envelope, and the notes it plays. Times are in seconds, frequencies in Hz,
/// and curves run over the time since the note began.
struct SoundVoice {
    void Describe(Fields& fields);

    Wave wave = Wave::sine;
    float frequency = 440;  ///< of a note that names no pitch
    int transpose = 0;      ///< semitones
    Curve bend;             ///< a factor on the frequency
    Vec2 vibrato{0};        ///< its rate, and its depth as a share of the frequency
    float drive = 0;        ///< above 0 the wave is overdriven
    Curve lowPass;          ///< the cut-off
    float resonance = 0.7f;
    float highPass = 0;
    float attack = 0.003f;
    float decay = 0;  ///< the time in which it falls most of the way to `sustain`; 0 holds
    float sustain = 0;
    float release = 0.02f;
    float gain = 1;
    float unevenness = 0;  ///< how much the notes differ in loudness, 0..1

    Score notes;  ///< repeated from `from` to `until`; without any the voice is one long note
    float step = 0.125f;
    float from = 0;
    std::optional<float> until;
    Vec2 echo{0};  ///< its delay, and the share that comes back
};

/// A sound as a recipe. Nothing is synthesised until a device plays it.
struct SoundClip {
    static constexpr int sampleRate = 32000;

    void Describe(Fields& fields);

    float seconds = 1;
    bool loop = false;  ///< what rings past the end wraps round to the start, so the seam is not heard
    float peak = 0.8f;  ///< the mix is scaled to this level
    std::vector<SoundVoice> voices;
};

}  // namespace brakvel
