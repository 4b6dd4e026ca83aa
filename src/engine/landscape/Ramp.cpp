/*
 * Turns a ramp's side view into faces on the land. Sampled breaks the profile into points, Build
 * makes a Section at each, and neighbouring sections are joined strip by strip; flank bands and
 * chevrons are laid over that, and an end that stands above height 0 is closed. Profile heights
 * are added to the ground under the middle line, so the deck follows the land lengthwise but stays
 * level across.
 */
#include "engine/landscape/Ramp.h"

#include "engine/landscape/SceneryBuilder.h"

namespace brakvel {

namespace {

constexpr float curveStep = 1;  // metres
constexpr float straightStep = 4;
constexpr float edgeWidth = 0.45f;
constexpr float footDepth = 0.4f;   // its sides reach so far into the ground
constexpr float toeDepth = 0.015f;  // and its ends so far, so that a wheel meets no edge

/// The ramp where it is cut across: left to right, the foot, the edge, the band's inner edge, and so on back.
struct Section {
    std::array<Vec3, 6> points;
    float height;

    // Share 0 is the deck's left edge and 1 its right, with the coloured edge bands included.
    Vec3 Across(float share) const { return Lerp(points[1], points[4], share); }
};

// A point's ease shapes the piece that leads up to it. Parts are counted from 1, so a point shared
// by two pieces is not doubled. Over 9 m a linear piece gets 2 parts of 4.5 m and an eased one 9
// of 1 m; two points at the same `along` still get one part, an upright step.
std::vector<Vec2> Sampled(const std::vector<ProfilePoint>& profile) {
    std::vector<Vec2> samples{{profile.front().along, profile.front().height}};
    for (size_t index = 1; index < profile.size(); ++index) {
        const ProfilePoint &from = profile[index - 1], &to = profile[index];
        const float step = to.ease == Ease::linear ? straightStep : curveStep;
        const int pieces = std::max(1, RoundToInt((to.along - from.along) / step));
        for (int piece = 1; piece <= pieces; ++piece) {
            const float share = static_cast<float>(piece) / pieces;
            samples.emplace_back(Lerp(from.along, to.along, share),
                                 Lerp(from.height, to.height, Eased(to.ease, share)));
        }
    }
    return samples;
}

void AddSpan(SceneryBuilder& builder, const RampStyle& style, const Section& from, const Section& to, bool odd) {
    const Color edge = style.edgeColor.value_or(style.color);
    const std::array colors{style.sideColor, edge, style.color * (odd ? 0.97f : 1), edge, style.sideColor};
    for (size_t strip = 0; strip < colors.size(); ++strip)
        builder.Face({from.points[strip], to.points[strip], to.points[strip + 1], from.points[strip + 1]},
                     {colors[strip], Finish::solid, Reach::far, Hit::ground});
}

/// Two bands that follow the top of an upright flank.
void AddFlankBands(SceneryBuilder& builder, const RampStyle& style, const Section& from, const Section& to) {
    // The bands stand 4 cm out, so that they do not lie in the flank's own plane. The caller must
    // have made sure that there is an edgeColor.
    const Vec3 out = Normalized(from.points[4] - from.points[1]) * 0.04f;
    for (const auto& [top, bottom, color] : {std::tuple{0.92f, 0.8f, style.color}, {0.74f, 0.68f, *style.edgeColor}}) {
        const auto at = [](const Vec3& edge, const Section& section, float share) {
            // Share 1 is the deck's edge and 0 the base. At height 2 the upper band runs from 0.16
            // to 0.4 m below the edge; at height 0 it shrinks to nothing.
            return edge - upAxis * section.height * (1 - share);
        };
        const auto add = [&](size_t edge, const Section& a, const Section& b, const Vec3& lift) {
            builder.Face({at(a.points[edge], a, bottom) + lift, at(b.points[edge], b, bottom) + lift,
                          at(b.points[edge], b, top) + lift, at(a.points[edge], a, top) + lift},
                         {color, Finish::marking});
        };
        add(1, from, to, -out);
        // The sections change places here, so that these faces wind the opposite way to those of
        // the left flank.
        add(4, to, from, out);
    }
}

void AddChevron(SceneryBuilder& builder, std::span<const Section, 3> rows, const Color& color) {
    const Vec3 lift = upAxis * 0.02f;
    for (const float wing : {0.3f, 0.7f}) {
        const Paint paint{color, Finish::marking, Reach::middle};
        const auto at = [&](size_t row, float share) { return rows[row].Across(share) + lift; };
        // A wing is two triangles, given as quads with the last corner repeated. Its outer edge
        // runs from row 0 to row 1, then in to the tip at the middle of row 2.
        builder.Floor(at(0, wing), at(1, wing), at(1, 0.5f), at(1, 0.5f), paint);
        builder.Floor(at(1, wing), at(2, 0.5f), at(1, 0.5f), at(1, 0.5f), paint);
    }
}

}  // namespace

void ReadValue(ProfilePoint& point, const Json& data, Loader& loader) {
    point = {data[0].AsFloat(), data[1].AsFloat()};
    if (data.Items().size() > 2) Read(point.ease, data[2], loader);
}

Json WriteValue(const ProfilePoint& point) { return Json::List({point.along, point.height, NameOf(point.ease)}); }

void RampStyle::Describe(Fields& fields) {
    REQUIRED(profile);
    FIELD_IN(width, 1, 200);
    FIELD_IN(flare, 0, 10);
    REQUIRED(color);
    REQUIRED(sideColor);
    FIELD(edgeColor);
    FIELD(arrowColor);
}

void Ramp::Describe(Fields& fields) {
    REQUIRED(style);
    REQUIRED(at);
    FIELD(yaw);
}

Region Ramp::Footprint() const {
    const float length = style->profile.back().along;
    // A width of 8, a flare of 1.5 and a highest point of 2 give 8 + 2 * 1.5 * 2 = 14 m across,
    // and the whole length takes that width.
    const float height = std::ranges::max(style->profile, {}, &ProfilePoint::height).height;
    return Region::Rectangle(at + HeadingOf(yaw) * length / 2.f, {style->width + 2 * style->flare * height, length},
                             yaw);
}

void Ramp::Build(SceneryBuilder& builder, const std::function<float(const Vec2&)>& heightAt) const {
    const float half = style->width / 2;
    const Vec2 ahead = HeadingOf(yaw), right = RightOf(ahead);
    std::vector<Section> sections;
    for (const Vec2& sample : Sampled(style->profile)) {
        const Vec2 middle = at + ahead * sample.x;
        const float top = heightAt(middle) + sample.y - toeDepth;
        const auto deck = [&](float offset) { return AtHeight(middle + right * offset, top); };
        // With a width of 8, a flare of 1.5 and a height of 2, the foot is 4 + 1.5 * 2.4 = 7.6 m
        // out. It goes 0.4 m below the lower of the ground there and the base under the middle, so
        // that a side slope leaves no gap beneath.
        const auto foot = [&](float side) {
            const Vec2 point = middle + right * side * (half + style->flare * (sample.y + footDepth));
            return AtHeight(point, std::min(heightAt(point), top - sample.y) - footDepth);
        };
        sections.push_back(
            {{foot(-1), deck(-half), deck(edgeWidth - half), deck(half - edgeWidth), deck(half), foot(1)}, sample.y});
    }

    for (size_t index = 1; index < sections.size(); ++index) {
        AddSpan(builder, *style, sections[index - 1], sections[index], index % 2);
        if (style->flare == 0 && style->edgeColor) AddFlankBands(builder, *style, sections[index - 1], sections[index]);
        // The index starts at 1, so a multiple of 3 is at least 3 and the sections from index - 2
        // to index exist. Chevrons use sections 1 to 3, 4 to 6 and so on, and so do not overlap.
        const bool rising = index % 3 == 0 && sections[index].height > sections[index - 1].height;
        if (rising && style->arrowColor)
            AddChevron(builder, std::span(sections).subspan(index - 2).first<3>(), *style->arrowColor);
    }
    const Paint end{style->sideColor, Finish::solid, Reach::far, Hit::ground};
    const auto &first = sections.front().points, &last = sections.back().points;
    // Points 2 and 3 lie on the line from 1 to 4, so four corners are enough. The far end lists
    // them in reverse, to face the other way.
    if (sections.front().height > 0) builder.Face({first[0], first[1], first[4], first[5]}, end);
    if (sections.back().height > 0) builder.Face({last[5], last[4], last[1], last[0]}, end);
}

}  // namespace brakvel
