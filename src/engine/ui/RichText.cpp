/*
 * Turns tagged UTF-8 into coloured letters, or strips the tags from it. Both loops eat the text
 * from the front: at each position TakeTag is tried first, and only when it finds no tag is a
 * character or a byte taken. Every pass removes at least one byte, so the loops end on any input.
 */
#include "engine/ui/RichText.h"

#include <bit>

#include "engine/scene/Resources.h"

namespace brakvel {
namespace {

constexpr std::string_view opening = "<color=", closing = "</color>";
constexpr char32_t replacement = 0xfffd;

/// Takes a tag off the front, and gives its colour's name: empty for a closing tag.
std::optional<std::string_view> TakeTag(std::string_view& text) {
    if (!text.starts_with(opening) && !text.starts_with(closing)) return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    // In a closing tag the '>' is at index 7, which is also the length of the opening, so the name
    // has 7 - 7 = 0 characters.
    const std::string_view name = text.substr(opening.size(), end - opening.size());
    text.remove_prefix(end + 1);
    return name;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xe2 is 11100010, so 3 bytes, and 0x7f >> 3
    // keeps its low 4 bits. A single one bit marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;
    char32_t character = lead & (0x7fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the text and is read as the start of the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3fu);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, Resources& resources) {
    std::vector<Letter> letters;
    // A stack of the open colours. Its bottom entry, no colour, is never popped, so back() is
    // valid even after surplus closing tags.
    std::vector<std::optional<Color>> colors(1);
    while (!text.empty()) {
        const auto tag = TakeTag(text);
        if (!tag) {
            letters.push_back({TakeCharacter(text), colors.back()});
        } else if (!tag->empty()) {
            // Pushed before the name is looked up, so that an unknown colour repeats the enclosing
            // one and its closing tag still has an entry to pop.
            colors.push_back(colors.back());
            try {
                colors.back() = resources.ReadColor(*tag);
            } catch (const ContentError&) {
                // Texts also come from outside the game, and a wrong tag must not cost the whole of one.
            }
        } else if (colors.size() > 1) {
            colors.pop_back();
        }
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace brakvel
