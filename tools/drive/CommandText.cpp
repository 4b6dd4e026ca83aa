/*
 * Cuts a command into words and numbers. `Take` does the cutting and trims what is left, so the
 * text starts and ends without blanks between calls.
 */
#include "drive/CommandText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

constexpr const char* blanks = " \t\r";

}  // namespace

CommandText::CommandText(std::string_view line) : text(line) { Trim(); }

void CommandText::Trim() {
    // For a line of blanks the search gives `npos`, and adding 1 wraps it to 0, which erases
    // everything.
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, text.find_first_not_of(blanks));
}

std::string CommandText::Take(size_t start, size_t length) {
    if (text.empty()) throw std::invalid_argument("the command is incomplete");
    std::string taken = text.substr(start, length);
    text.erase(start, length);
    Trim();
    return taken;
}

std::string CommandText::Word() { return Take(0, text.find_first_of(blanks)); }

// With a single word left, `npos` + 1 is 0 and the whole text is taken.
std::string CommandText::LastWord() { return Take(text.find_last_of(blanks) + 1, text.npos); }

std::string CommandText::Rest() { return Take(0, text.npos); }

float CommandText::Number(float lowest, float highest) {
    const std::string word = Word();
    // Stays NAN if nothing parses or the value overflows, and NAN fails the negated range test
    // below.
    float number = NAN;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end || !(number >= lowest && number <= highest))
        throw std::invalid_argument(Format("\"{}\" is not a number from {:g} to {:g}", word, lowest, highest));
    return number;
}

void CommandText::End() const {
    if (!text.empty()) throw std::invalid_argument(Format("unexpected \"{}\"", text));
}

}  // namespace brakvel
