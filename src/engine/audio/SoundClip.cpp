/*
 * Lists the fields of voices and clips with their ranges, some of which the synthesis depends on.
 */
#include "engine/audio/SoundClip.h"

namespace brakvel {

void SoundVoice::Describe(Fields& fields) {
    FIELD(wave);
    FIELD_IN(frequency, 1, 12000);
    FIELD_IN(transpose, -48, 48);
    FIELD(bend);
    FIELD(vibrato);
    FIELD_IN(drive, 0, 50);
    FIELD(lowPass);
    FIELD_IN(resonance, 0.3, 30);
    FIELD_IN(highPass, 0, 12000);
    FIELD_IN(attack, 0, 10);
    FIELD_IN(decay, 0, 30);
    FIELD_IN(sustain, 0, 1);
    FIELD_IN(release, 0, 10);
    FIELD_IN(gain, 0, 10);
    FIELD_IN(unevenness, 0, 1);
    FIELD(notes);
    // Must stay above 0: the score is repeated until its start time reaches the end, which a step
    // of 0 would never do.
    FIELD_IN(step, 0.002, 30);
    FIELD_IN(from, 0, 300);
    FIELD_IN(until, 0, 300);
    FIELD(echo);
}

void SoundClip::Describe(Fields& fields) {
    // The minimum is 320 samples; looping takes positions modulo the sample count, which must not
    // be 0.
    FIELD_IN(seconds, 0.01, 300).Required();
    FIELD(loop);
    FIELD_IN(peak, 0, 1);
    REQUIRED(voices);
}

}  // namespace brakvel
