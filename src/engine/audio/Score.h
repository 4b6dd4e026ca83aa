#pragma once

#include <vector>

namespace brakvel {

class Json;
struct Loader;

/// Notes on a grid of steps. In content it is a text, or a list of texts, with a word for each step: a pitch ("C4",
/// "F#3", "Bb2"), a chord ("C4+E4"), "x" for the voice's own frequency, "-" to hold, "." to rest. A "|" is for the eye.
struct Score {
    struct Note {
        int start;
        int steps;
        float frequency;  ///< Hz; 0 for the voice's own
    };

    std::vector<Note> notes;
    int length = 0;  ///< steps
};

void ReadValue(Score& score, const Json& data, Loader& loader);
Json WriteValue(const Score& score);

}  // namespace brakvel
