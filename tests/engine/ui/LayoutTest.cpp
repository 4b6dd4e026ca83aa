/*
 * Checks where interface elements end up and what is drawn of them, on screens of several shapes.
 * Tests of placing ask a CanvasWorld for an element's bounds; tests of drawing build a CanvasMesh
 * and look at its triangles. Texts are checked for overflow and for their colour tags, and a
 * panel's animation for its timing.
 */
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/CanvasWorld.h"

namespace brakvel {
namespace {

// Lets each corner be off by 0.01 and prints the actual one when it is further away.
void ExpectBounds(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(Length(actual.min - expected.min), 0, 0.01f) << actual.min.x << ", " << actual.min.y;
    EXPECT_NEAR(Length(actual.max - expected.max), 0, 0.01f) << actual.max.x << ", " << actual.max.y;
}

/// The square pixels that the canvases' triangles cover.
float DrawnArea(CanvasWorld& canvas) {
    CanvasMesh mesh;
    mesh.Build(canvas.Canvases().Elements(), canvas.world.screenSize);
    float area = 0;
    // Three vertices in a row make a triangle. Half the cross product of two sides is its area,
    // and abs makes the winding irrelevant; where triangles overlap, the area counts twice.
    for (size_t first = 0; first < mesh.Vertices().size(); first += 3) {
        const Vec2 a = mesh.Vertices()[first + 1].position - mesh.Vertices()[first].position;
        const Vec2 b = mesh.Vertices()[first + 2].position - mesh.Vertices()[first].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(Layout, AnchorsHoldOnEveryShapeOfScreen) {
    CanvasWorld canvas(R"("Corner": {"UiRect": {"anchor": "topRight", "at": -40, "size": [200, 100]}},
                          "Strip": {"UiRect": {"anchor": "fillBottom", "size": [-80, 60]}})");
    // The scale is the smaller ratio to 1920 by 1080: 960 / 1920 = 0.5 is below 720 / 1080, and
    // 540 / 1080 = 0.5 is below 1260 / 1920.
    const std::pair<Vec2, float> screens[] = {{{1920, 1080}, 1}, {{960, 720}, 0.5f}, {{1260, 540}, 0.5f}};
    for (const auto& [screen, scale] : screens) {
        canvas.world.screenSize = screen;
        ExpectBounds(canvas.BoundsOf("Corner"), {screen - Vec2{240, 140} * scale, screen - 40 * scale});
        // A size of -80 on the stretched axis takes 40 off at either end.
        ExpectBounds(canvas.BoundsOf("Strip"), {{40 * scale, 0}, {screen.x - 40 * scale, 60 * scale}});
    }
}

TEST(Layout, AGridGrowsAroundTheChildrenThatAreSwitchedOn) {
    CanvasWorld canvas(R"("Grid": {"UiRect": {"anchor": "bottomLeft"}, "Grid": {"columns": 2, "spacing": 10},
        "children": {"A": {"UiRect": {"size": 100}}, "B": {"UiRect": {"size": 100}}, "C": {"UiRect": {"size": 100}}}})");
    ExpectBounds(canvas.BoundsOf("B"), {{110, 110}, {210, 210}});
    // C is alone in the last row and centered: (210 - 100) / 2 = 55.
    ExpectBounds(canvas.BoundsOf("C"), {{55, 0}, {155, 100}});
    canvas.Named("A").SetActive(false);
    ExpectBounds(canvas.BoundsOf("Grid"), {{0, 0}, {210, 100}});
}

TEST(Drawing, FillsAndMasksCutWhatIsDrawn) {
    CanvasWorld canvas(R"("Window": {"UiRect": {"size": [400, 100]}, "Mask": {},
                                     "children": {"Square": {"UiRect": {"size": 200}, "Image": {}}}})");
    Image& image = canvas.Get<Image>("Square");
    // The mask leaves the middle 100 of the square's 200 units of height.
    EXPECT_NEAR(DrawnArea(canvas), 200 * 100, 1);
    image.fillAmount = 0.25f;
    EXPECT_NEAR(DrawnArea(canvas), 50 * 100, 1);
    image.fillFrom = FillFrom::radial;
    image.fillAmount = 0.75f;
    EXPECT_NEAR(DrawnArea(canvas), 0.75f * 200 * 100, 1);
}

TEST(Drawing, TheAtlasMakesRoomForAnyScreen) {
    CanvasWorld canvas(R"("Big": {"Text": {"text": "ABCDEFGHIJ KLMNOPQRST", "size": 250, "outline": 8}})");
    canvas.world.screenSize = {3840, 2160};
    CanvasMesh mesh;
    mesh.Build(canvas.Canvases().Elements(), canvas.world.screenSize);
    // Twenty letters, each drawn as two quads because of the outline, with six vertices to a quad;
    // the space draws nothing.
    EXPECT_EQ(mesh.Vertices().size(), 20 * 2 * 6);
    EXPECT_EQ(mesh.Batches().size(), 1);
}

TEST(Text, WrapsAndShrinksBeforeItOverflows) {
    CanvasWorld canvas(R"("Label": {"UiRect": {"size": [300, 90]}, "Text": {"size": 40}})");
    const std::pair<const char*, bool> cases[] = {
        {"Short", false},
        {"Several words that take two whole lines", false},
        {"Incomprehensibility", false},
        {"Incomprehensibilitiesandthensome", true},
        {"Far more words than a box of this size could ever hold at a size that anybody can still read", true}};
    for (const auto& [text, overflows] : cases) {
        canvas.Get<Text>("Label").SetText(text);
        EXPECT_EQ(canvas.Canvases().OverflowingTexts().size(), overflows) << text;
    }
}

TEST(Text, ReadsAccentsAndColourTagsAndSurvivesBrokenOnes) {
    TestWorld test;
    const auto letters =
        ReadLetters("ñ<color=#ff0000>ã<color=nonsense>b</color></color></color>c\xc3", test.world.resources);
    ASSERT_EQ(letters.size(), 5);
    const Color red{1, 0, 0, 1};
    // An unknown colour keeps the red but still needs its closing tag, a closing tag too many does
    // nothing, and the cut-off last byte becomes the replacement character U+FFFD.
    const Letter expected[] = {{U'ñ', {}}, {U'ã', red}, {'b', red}, {'c', {}}, {0xfffd, {}}};
    for (size_t index = 0; index < letters.size(); ++index) {
        EXPECT_EQ(letters[index].character, expected[index].character);
        EXPECT_EQ(letters[index].color, expected[index].color);
    }
    // A lone < and a tag without its > stay as text.
    EXPECT_EQ(WithoutTags("1 < <color=gold>2</color> <color=open"), "1 < 2 <color=open");
}

TEST(PanelAnimation, PlaysThroughAPauseAndEndsOnceForEachShowing) {
    CanvasWorld canvas(R"("Panel": {"UiRect": {"size": 100}, "PanelAnimation": {"scale": [[0, 0], [1, 2]]}})");
    int ends = 0;
    canvas.Get<PanelAnimation>("Panel").onEnd.Listen(*canvas.root, [&] { ++ends; });
    canvas.world.time.scale = 0;
    canvas.Run(0.5f);
    // Half a second in, the scale is halfway from 0 to 2, so the size is 100 although game time
    // stands still.
    EXPECT_NEAR(canvas.BoundsOf("Panel").Size().x, 100, 1);

    // Showing the panel again starts the animation anew; otherwise it would have ended by 0.5 +
    // 0.9 = 1.4 seconds.
    canvas.Named("Panel").SetActive(false);
    canvas.Named("Panel").SetActive(true);
    canvas.Run(0.9f);
    EXPECT_EQ(ends, 0);
    canvas.Run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(canvas.BoundsOf("Panel").Size().x, 200, 0.01f);
}

}  // namespace
}  // namespace brakvel
