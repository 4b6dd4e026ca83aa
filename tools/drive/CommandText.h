#pragma once

#include <string>
#include <string_view>

namespace brakvel {

/// A command line, taken apart from the front. What is missing, malformed or left over throws.
class CommandText {
public:
    explicit CommandText(std::string_view line);

    bool IsEmpty() const { return text.empty(); }
    std::string Word();
    std::string LastWord();
    /// A finite number from `lowest` to `highest`.
    float Number(float lowest, float highest);
    /// All that is left, blanks included.
    std::string Rest();
    void End() const;

private:
    std::string Take(size_t start, size_t length);
    void Trim();

    std::string text;
};

}  // namespace brakvel
