/*
 * Renders a clip's recipe to 16-bit samples. Synthesise hands each voice to a Mix, which makes its
 * tones from oscillator, filters and envelope and adds them with their echoes into one float
 * buffer; Finish scales that buffer last, as the loudest sample is known only then. Looping clips
 * take another path: sounds wrap round the end, and a voice without a score becomes a seamless
 * tone.
 */
#include "engine/audio/Synthesis.h"

#include <map>

#include "engine/audio/SoundClip.h"
#include "engine/core/Random.h"

namespace brakvel {
namespace {

using Samples = std::vector<float>;

constexpr float sampleTime = 1.f / SoundClip::sampleRate;
// At 32000 samples a second this is 0.5 ms, during which pitch and cut-off hold still.
constexpr size_t controlPeriod = 16;  ///< samples between looks at the curves
constexpr int echoCount = 4;

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * SoundClip::sampleRate));
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float JumpCorrection(float phase, float advance) {
    // The correction is -1 at phase 0 and nears +1 just before phase 1, which brings the saw to 0
    // on both sides of its jump. It fades out within one sample's advance.
    if (phase < advance) return -(phase / advance - 1) * (phase / advance - 1);
    if (phase > 1 - advance) return ((phase - 1) / advance + 1) * ((phase - 1) / advance + 1);
    return 0;
}

float Oscillate(Wave wave, float phase, float advance, Random& random) {
    const auto saw = [&](float at) { return 2 * at - 1 - JumpCorrection(at, advance); };
    switch (wave) {
        case Wave::sine: return std::sin(2 * pi * phase);
        case Wave::triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::saw: return saw(phase);
        // Two saws half a cycle apart differ by 1 in the first half and -1 in the second, with
        // both edges rounded.
        case Wave::square: return saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f) - saw(phase);
        case Wave::noise: break;
    }
    return random.Range(-1.f, 1.f);
}

/// A two-pole state-variable filter.
class Filter {
public:
    void Tune(float cutOff, float resonance) {
        // The tangent shoots up towards half the sample rate, so the cut-off stops at 0.45 of the
        // rate, 14400 Hz. The states are left alone, which lets the cut-off move in the middle of
        // a tone.
        gain = std::tan(pi * Clamp(cutOff * sampleTime, 1e-4f, 0.45f));
        damping = 1 / resonance;
    }
    float Low(float input) { return Run(input).first; }
    float High(float input) { return Run(input).second; }

private:
    std::pair<float, float> Run(float input) {
        // High, band and low of one sample depend on each other, so high is solved for first and
        // the other two follow from it.
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState, low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, high};
    }

    float gain = 0, damping = 1, bandState = 0, lowState = 0;
};

/// The pitch of each control period, in cycles a sample.
Samples PitchTrack(const SoundVoice& voice, float frequency, size_t length) {
    // Rounded up, so that 33 samples get 3 entries and the last, partial period has a pitch too.
    Samples track((length + controlPeriod - 1) / controlPeriod);
    for (size_t index = 0; index < track.size(); ++index) {
        const float time = static_cast<float>(index * controlPeriod) * sampleTime;
        const float bend = voice.bend.keys.empty() ? 1 : voice.bend.Evaluate(time);
        const float vibrato = 1 + voice.vibrato.y * std::sin(2 * pi * voice.vibrato.x * time);
        // The lower bound also keeps the sum of cycles above 0, by which CloseCycles divides.
        track[index] = Clamp(frequency * bend * vibrato * sampleTime, 1e-6f, 0.45f);
    }
    return track;
}

/// Stretches the pitch by a hair, so that the wave ends at the phase at which it began.
void CloseCycles(Samples& track, size_t length) {
    double cycles = 0;
    for (size_t index = 0; index < length; ++index) cycles += track[index / controlPeriod];
    // 100.3 cycles become 100, each advance being scaled by about 0.997; at least one whole cycle
    // is kept.
    for (float& advance : track) advance *= static_cast<float>(std::max(1.0, std::round(cycles)) / cycles);
}

/// The filtered wave. A seamless one is run through twice, so that the filters begin in the state they end in.
Samples Tone(const SoundVoice& voice, float frequency, size_t length, bool seamless, uint64_t seed) {
    Samples track = PitchTrack(voice, frequency * std::exp2(static_cast<float>(voice.transpose) / 12), length);
    if (seamless) CloseCycles(track, length);
    Samples tone(length);
    Filter lowPass, highPass;
    highPass.Tune(voice.highPass, 0.7f);
    for (int pass = seamless ? 2 : 1; pass > 0; --pass) {
        // Seeded again for each pass, so that noise repeats exactly and the filter states left by
        // the first pass fit the start of the second, which overwrites its output.
        Random random(seed);
        double phase = 0;
        for (size_t index = 0; index < length; ++index) {
            const float advance = track[index / controlPeriod];
            if (index % controlPeriod == 0)
                lowPass.Tune(voice.lowPass.Evaluate(static_cast<float>(index) * sampleTime), voice.resonance);
            float value = Oscillate(voice.wave, static_cast<float>(phase), advance, random);
            if ((phase += advance) >= 1) phase -= 1;
            if (!voice.lowPass.keys.empty()) value = lowPass.Low(value);
            // Between the filters on purpose of order: the overtones that the drive adds are past
            // the low-pass, and only the high-pass still acts on them.
            if (voice.drive > 0) value = std::tanh(value * voice.drive);
            tone[index] = voice.highPass > 0 ? highPass.High(value) : value;
        }
    }
    return tone;
}

Samples Note(const SoundVoice& voice, float frequency, float heldSeconds, uint64_t seed) {
    Samples note = Tone(voice, frequency, SamplesIn(heldSeconds + voice.release), false, seed);
    // After `decay` seconds about 5% of the way to `sustain` is left: with a sustain of 0.2 the
    // level is then 0.24.
    const float fall = voice.decay > 0 ? std::exp(-3 * sampleTime / voice.decay) : 1;
    float level = 1;
    for (size_t index = 0; index < note.size(); ++index) {
        const float time = static_cast<float>(index) * sampleTime;
        // Comparing first avoids a division by 0 when there is no attack.
        const float rise = time >= voice.attack ? 1 : time / voice.attack;
        note[index] *= rise * level * (1 - InverseLerp(heldSeconds, heldSeconds + voice.release, time));
        level = std::max(voice.sustain + (level - voice.sustain) * fall, 1e-6f);
    }
    return note;
}

class Mix {
public:
    explicit Mix(const SoundClip& clip) : clip(clip), samples(SamplesIn(clip.seconds)) {}

    void AddVoice(const SoundVoice& voice) {
        const float end = std::min(voice.until.value_or(clip.seconds), clip.seconds);
        // The seamless tone fills the clip exactly and takes no envelope, `from` or `until`, since
        // a fade would be heard at the seam. The single note is held from `from` to `end`, and its
        // release follows after.
        if (voice.notes.length > 0)
            AddScore(voice, end);
        else if (clip.loop)
            AddWithEchoes(voice, Tone(voice, voice.frequency, samples.size(), true, NewSeed()), 0, voice.gain);
        else
            AddWithEchoes(voice, Note(voice, voice.frequency, end - voice.from, NewSeed()), voice.from, voice.gain);
    }

    std::vector<int16_t> Finish() {
        if (!clip.loop) FadeOut();
        // Starts above 0, so that a silent mix is not divided by 0.
        float loudest = 1e-6f;
        for (const float value : samples) loudest = std::max(loudest, std::abs(value));
        std::vector<int16_t> result(samples.size());
        // With a peak of 0.8 the loudest sample becomes 26213, however quiet the mix was.
        std::ranges::transform(samples, result.begin(),
                               [&](float value) { return static_cast<int16_t>(value / loudest * clip.peak * 32767); });
        return result;
    }

private:
    uint64_t NewSeed() { return static_cast<uint64_t>(random.Range(0, 1 << 30)); }

    void AddScore(const SoundVoice& voice, float end) {
        std::map<std::pair<float, int>, Samples> played;  // by pitch and length; noise is new each time
        // Each round plays the whole score one length later. AddVoice has made sure that the
        // length is above 0, without which this would not end.
        for (int offset = 0; StartOf(voice, offset) < end; offset += voice.notes.length) {
            for (const Score::Note& note : voice.notes.notes) {
                const double start = StartOf(voice, offset + note.start);
                // A note needs half a step before the end: with steps of 0.5 s and an end at 2.2
                // s, one at 2.0 s is dropped. Breaking off relies on the notes being in order of
                // start.
                if (start + voice.step / 2 > end) break;
                Samples& sound = played[{note.frequency, note.steps}];
                if (sound.empty() || voice.wave == Wave::noise)
                    sound = Note(voice, note.frequency > 0 ? note.frequency : voice.frequency,
                                 voice.step * static_cast<float>(note.steps), NewSeed());
                AddWithEchoes(voice, sound, start, voice.gain * (1 - voice.unevenness * random.Value()));
            }
        }
    }

    // Multiplied out from the step number, so that rounding errors do not add up over many
    // repeats.
    static double StartOf(const SoundVoice& voice, int step) { return voice.from + double{voice.step} * step; }

    void AddWithEchoes(const SoundVoice& voice, const Samples& sound, double start, float gain) {
        // The first round is the sound itself. An echo share of 0.5 gives gains of 1, 0.5, 0.25,
        // 0.125 and 0.0625; a share of 0 ends the loop after the sound.
        for (int echo = 0; echo <= echoCount && gain > 0; ++echo, gain *= voice.echo.y, start += voice.echo.x) {
            size_t at = SamplesIn(start);
            for (const float value : sound) {
                if (at >= samples.size() && !clip.loop) break;
                // In a loop of 32000 samples, position 33000 lands on 1000 and adds to what is
                // there.
                if (at >= samples.size()) at %= samples.size();
                samples[at++] += value * gain;
            }
        }
    }

    /// So that a sound which is cut off does not click.
    void FadeOut() {
        const size_t length = std::min(samples.size(), SamplesIn(0.01));
        // Counts back from the end, so the last sample is multiplied by 0.
        for (size_t index = 0; index < length; ++index)
            samples[samples.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(length);
    }

    const SoundClip& clip;
    Samples samples;
    // Each Mix starts from the same seed, but every draw shifts those that follow, so reordering
    // the voices can change their noise and unevenness.
    Random random{1};
};

}  // namespace

std::vector<int16_t> Synthesise(const SoundClip& clip) {
    Mix mix(clip);
    for (const SoundVoice& voice : clip.voices) mix.AddVoice(voice);
    return mix.Finish();
}

}  // namespace brakvel
