/*
 * Parses the text form of a score into notes on a step grid. Each word takes one step, and a list
 * of texts runs on as one score, so a hold may reach back across lines.
 */
#include "engine/audio/Score.h"

#include <cmath>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace brakvel {
namespace {

float FrequencyOf(const std::string& pitch, const Json& place) {
    if (pitch == "x") return 0;
    // The index is the semitone above C: E is 4, F is 5, B is 11. An empty pitch, as in "C4++E4",
    // finds nothing and fails before back() is called.
    const size_t semitone = std::string_view("C D EF G A B").find(pitch[0]);
    const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
    if (semitone == std::string::npos || (pitch.size() != 2 && !altered) || pitch.back() < '0' || pitch.back() > '8')
        place.Fail(Format("\"{}\" is not a note", pitch));
    const int alteration = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
    // C4 gives 0 + 0 - 9 = -9, about 261.6 Hz.
    const int aboveA4 = 12 * (pitch.back() - '4') + static_cast<int>(semitone) - 9 + alteration;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

void AddStep(Score& score, const std::string& word, const Json& place) {
    if (word == "-") {
        // Lengthens all notes that end right here, so a whole chord is held; after a rest none
        // match and the step stays silent.
        for (Score::Note& note : score.notes)
            if (note.start + note.steps == score.length) ++note.steps;
    } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string pitch; std::getline(chord, pitch, '+');)
            score.notes.push_back({score.length, 1, FrequencyOf(pitch, place)});
    }
    ++score.length;
}

}  // namespace

void ReadValue(Score& score, const Json& data, Loader&) {
    score = {};
    for (const Json& line : data.IsList() ? data.Items() : std::vector{data}) {
        std::istringstream words(line.AsString());
        for (std::string word; words >> word;)
            if (word != "|") AddStep(score, word, line);
    }
}

Json WriteValue(const Score& score) { return static_cast<int>(score.notes.size()); }

}  // namespace brakvel
