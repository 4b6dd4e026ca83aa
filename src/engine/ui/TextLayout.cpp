/*
 * Fits text to a box by trial. Letters and their advances are read once, in ems; lines are then
 * broken at ever smaller sizes until the block fits or the smallest size is reached. The lines of
 * the last trial are walked to place each glyph from the box's centre, with y upwards.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Fonts.h"

namespace brakvel {
namespace {

constexpr float linePitch = 1.22f;  ///< ems
constexpr float smallestSize = 8;

/// Lengths are ems.
struct Line {
    // The range is half open: end is the blank or newline that broke the line, or the end of the
    // text.
    size_t first, end;
    float width;
};

std::vector<Line> BreakLines(const std::vector<Letter>& letters, const std::vector<float>& advances, float maxWidth) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> atLastBlank;
    while (line.end < letters.size()) {
        const char32_t character = letters[line.end].character;
        // Saved before the blank's advance is added, so a line broken here has no trailing blank
        // in its width.
        if (character == ' ') atLastBlank = line;
        // A word with no blank before it on its line runs on past maxWidth, and it is left to the
        // constructor to shrink it.
        const bool tooWide = atLastBlank && line.width + advances[line.end] > maxWidth;
        if (character == '\n' || tooWide) {
            lines.push_back(character == '\n' ? line : *atLastBlank);
            // Steps over the blank or newline. After a blank, the letters that had overrun are
            // measured again on the new line.
            line = {lines.back().end + 1, lines.back().end + 1, 0};
            atLastBlank.reset();
        } else {
            line.width += advances[line.end++];
        }
    }
    lines.push_back(line);
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    // The last line counts one em rather than a full pitch, so three lines are 1 + 2 * 1.22 = 3.44
    // ems high. Taking the max needs at least one line, which BreakLines gives even for an empty
    // text.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + linePitch * static_cast<float>(lines.size() - 1)};
}

}  // namespace

// Members are set in the order of their declaration, so request must stay declared before size,
// which reads it.
TextLayout::TextLayout(Request wanted, World& world) : request(std::move(wanted)), size(request.size) {
    const std::vector<Letter> letters = ReadLetters(request.text, world.resources);
    std::vector<float> advances;
    for (const Letter& letter : letters) advances.push_back(world.Use<Fonts>().Advance(request.font, letter.character));

    std::vector<Line> lines;
    Vec2 slack;
    for (;; size -= size > 48 ? 2.f : 1.f) {
        // Widths are in ems, so a box of 360 at size 36 allows 10.
        lines = BreakLines(letters, advances, request.wrap ? request.box.x / size : infinity);
        slack = request.box - Extent(lines) * size;
        if ((slack.x >= 0 && slack.y >= 0) || size <= smallestSize) break;
    }

    // Capitals stand in the middle of a line's em, so that a label looks centred on its button.
    const float across = static_cast<float>(request.align) / 2, down = static_cast<float>(request.verticalAlign) / 2;
    // The alignments were halved to 0, 0.5 or 1, so their enumerators must keep their order.
    Vec2 pen{0, request.box.y / 2 - slack.y * down - size * (1 + Fonts::capitalHeight) / 2};
    for (const Line& line : lines) {
        pen.x = (request.box.x - line.width * size) * across - request.box.x / 2;
        for (size_t index = line.first; index < line.end; ++index) {
            // Blanks and control characters only move the pen.
            if (letters[index].character > ' ') glyphs.push_back({letters[index], pen});
            pen.x += advances[index] * size;
        }
        pen.y -= linePitch * size;
    }
}

}  // namespace brakvel
