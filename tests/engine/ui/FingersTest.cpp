/*
 * Checks which control gets a finger or a key when controls are hidden, covered, disabled or let
 * go, and how scroll views and sliders follow a drag. Down, Move, Up and Key feed in the input,
 * Run lets a frame pass in which the canvases notice what was switched on or off, and a Witness
 * spells out what its control heard. A finger belongs to the control where it landed, and a click
 * needs it to lift there as well.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/CanvasWorld.h"

namespace brakvel {
namespace {

/// Writes down what it hears: "d" for down, "u" for up, "c" for a click.
struct Witness : Component, PointerListener {
    void OnPointerDown(const Pointer&) override { heard += 'd'; }
    void OnPointerUp(const Pointer&) override { heard += 'u'; }
    void OnClick(const Pointer&) override { heard += 'c'; }
    std::string heard;
};
BRAKVEL_COMPONENT(Witness);

// On a screen of 1920 by 1080 these are the middles of the squares A and B and of the screen
// itself.
constexpr Vec2 onA{100, 100}, onB{1820, 100}, center{960, 540};

struct TwoControls : testing::Test, CanvasWorld {
    TwoControls()
        : CanvasWorld(R"(
        "A": {"UiRect": {"anchor": "bottomLeft", "size": 200}, "Witness": {}, "Shortcut": {"keys": ["W", "Up"]}},
        "B": {"UiRect": {"anchor": "bottomRight", "size": 200}, "Witness": {}})") {}

    // Empties the record, so each check sees just what came since the last one.
    std::string Heard(std::string_view name) { return std::exchange(Get<Witness>(name).heard, {}); }
};

TEST_F(TwoControls, EachFingerHasItsOwnControlAndClicksOnlyWhereItLanded) {
    Down(onA, 1);
    Down(onB, 2);
    Up(onA, 1);
    EXPECT_EQ(Heard("A"), "duc");
    EXPECT_EQ(Heard("B"), "d");
    // Finger 2 landed on B, so B gets the up, but no click, as the finger lifts over A.
    Up(onA, 2);
    EXPECT_EQ(Heard("A"), "");
    EXPECT_EQ(Heard("B"), "u");
}

TEST_F(TwoControls, AControlIsHeldUntilItsLastKeyOrFingerLifts) {
    Key("W", true);
    // Two keys and a finger hold A together: they give one down, and the up and the click wait for
    // the last of them to lift.
    Key("Up", true);
    Down(onA);
    Key("W", false);
    Up(onA);
    EXPECT_EQ(Heard("A"), "d");
    Key("Up", false);
    EXPECT_EQ(Heard("A"), "uc");
}

TEST_F(TwoControls, HidingOrLosingFocusLiftsTheFingerWithoutAClick) {
    Down(onA);
    Named("A").SetActive(false);
    CanvasWorld::Run();
    Named("A").SetActive(true);
    Up(onA);
    EXPECT_EQ(Heard("A"), "du");

    Key("W", true);
    // W is not lifted here, yet its hold ends, and the focus coming back does not restore it.
    world.SetFocused(false);
    world.Use<Input>().ReleaseAll();
    CanvasWorld::Run();
    world.SetFocused(true);
    CanvasWorld::Run();
    EXPECT_EQ(Heard("A"), "du") << "a key that focus took away has to go down anew";
}

TEST_F(TwoControls, AKeyThatAControlTakesGoesDownAndUpForItAlone) {
    const Input& input = world.Use<Input>();
    Key("W", true);
    EXPECT_TRUE(input.KeyHeld("W"));
    // The press went to A, so the rest of the game sees the key as held but not as newly pressed.
    EXPECT_FALSE(input.KeyPressed("W"));
    Key("W", false);
    EXPECT_FALSE(input.KeyReleased("W"));
    EXPECT_EQ(Heard("A"), "duc");

    Named("A").SetActive(false);
    Key("W", true);
    EXPECT_TRUE(input.KeyPressed("W")) << "with no control to take it";
    // The held key now presses A, and from then on its release belongs to A too.
    Named("A").SetActive(true);
    CanvasWorld::Run();
    EXPECT_EQ(Heard("A"), "d");
    Key("W", false);
    EXPECT_EQ(Heard("A"), "uc");
    EXPECT_FALSE(input.KeyReleased("W"));
}

TEST_F(TwoControls, AHeldKeyPressesItsControlAgainWhenItComesBackOrIsLetGo) {
    Key("Up", true);
    Named("A").SetActive(false);
    CanvasWorld::Run();
    Named("A").SetActive(true);
    CanvasWorld::Run();
    EXPECT_EQ(Heard("A"), "dud") << "shown again";

    // The up comes at once; the key, still down, presses again in the next frame.
    Canvases().LetGo(Named("A"));
    EXPECT_EQ(Heard("A"), "u");
    CanvasWorld::Run();
    EXPECT_EQ(Heard("A"), "d") << "let go";
    Key("Up", false);
    EXPECT_EQ(Heard("A"), "uc");

    Down(onA);
    Canvases().LetGo(Named("A"));
    CanvasWorld::Run();
    Up(onA);
    EXPECT_EQ(Heard("A"), "du") << "a finger has to land anew";
}

TEST(Fingers, AKeyHeldBeforeAButtonCouldBeReachedClicksNothing) {
    // Each way ends with the button within reach of a key that is already down. The last hides
    // nothing: the key presses the button first, and LetGo ends that press.
    const struct {
        const char* way;
        std::function<void(CanvasWorld&)> hide, show;
    } ways[] = {
        {"shown again", [](CanvasWorld& canvas) { canvas.Named("Button").SetActive(false); },
         [](CanvasWorld& canvas) { canvas.Named("Button").SetActive(true); }},
        {"out from behind a popup", [](CanvasWorld& canvas) { canvas.Named("Popup").SetActive(true); },
         [](CanvasWorld& canvas) { canvas.Named("Popup").SetActive(false); }},
        {"let go", [](CanvasWorld&) {}, [](CanvasWorld& canvas) { canvas.Canvases().LetGo(canvas.Named("Button")); }},
    };
    for (const auto& [way, hide, show] : ways) {
        SCOPED_TRACE(way);
        // "Clicks" starts active and a click switches it off, so its state tells whether there was
        // one.
        CanvasWorld canvas(R"json(
            "Clicks": {},
            "Button": {"UiRect": {"size": 200}, "Shortcut": {"keys": ["R"]},
                       "Button": {"onClick": "Clicks:Object.SetActive(false)"}},
            "Popup": {"active": false, "UiRect": {"anchor": "fill"}, "Image": {"blocks": true}})json");
        hide(canvas);
        canvas.Key("R", true);
        show(canvas);
        canvas.Run();
        canvas.Key("R", false);
        EXPECT_TRUE(canvas.Named("Clicks").IsActive()) << "the key went down before the button could be reached";

        canvas.Key("R", true);
        canvas.Key("R", false);
        EXPECT_FALSE(canvas.Named("Clicks").IsActive()) << "a press that begins at the button";
    }
}

TEST_F(TwoControls, AHigherCanvasKeepsFingersAndKeysOff) {
    // "Left" covers 0.96 * 1920 = 1843.2 units, which is all of A and C but not the last 76.8
    // units of B, which starts at 1720.
    Object& overlay = Make(R"({"Canvas": {"sortOrder": 5}, "children": {
        "Left": {"UiRect": {"anchor": [0, 0, 0.96, 1]}, "Image": {"blocks": true}}}})");
    Make(R"({"Canvas": {"sortOrder": 1}, "children": {"C": {"UiRect": {"size": 100}, "Button": {}}}})");
    Tap(onA);
    Key("W", true);
    EXPECT_EQ(Heard("A"), "");

    const std::vector<ControlInfo> reachable = Canvases().ReachableControls();
    ASSERT_EQ(reachable.size(), 1);
    Tap(reachable[0].touchPoint);
    EXPECT_EQ(Heard("B"), "duc") << "by the strip of it that is not covered";

    EXPECT_TRUE(Canvases().Covers({500, 500}));
    overlay.SetActive(false);
    EXPECT_FALSE(Canvases().Covers({500, 500}));
}

TEST(Fingers, ADisabledButtonIsDeafButStillCovers) {
    // "Front" takes the tap even though it does not act on it, so "Back" behind it hears nothing.
    CanvasWorld canvas(R"json("Back": {"Witness": {}}, "Front": {"UiRect": {"size": 200}, "Button": {
        "interactable": false, "onClick": "Front:Object.SetActive(false)"}})json");
    canvas.Tap(center);
    EXPECT_TRUE(canvas.Named("Front").IsActive());
    EXPECT_EQ(canvas.Get<Witness>("Back").heard, "");
    canvas.Get<Button>("Front").interactable = true;
    canvas.Tap(center);
    EXPECT_FALSE(canvas.Named("Front").IsActive());
}

TEST(Fingers, AScrollViewTakesADragFromItsItemsAndClipsThem) {
    CanvasWorld canvas(R"("View": {"UiRect": {"size": [400, 200]}, "ScrollView": {"content": "Row"}, "children": {
        "Row": {"UiRect": {"anchor": "left"}, "Grid": {"spacing": 0}, "children": {
            "First": {"UiRect": {"size": [400, 200]}, "Witness": {}},
            "Second": {"UiRect": {"size": [400, 200]}, "Witness": {}}}}}})");
    // This would hit "Second", which lies beyond the view's right edge at 1160, if the view did
    // not clip it.
    canvas.Tap(center + Vec2{300, 0});
    EXPECT_EQ(canvas.Get<Witness>("Second").heard, "");

    canvas.Down(center);
    // Two items of 400 in a view of 400 leave 400 to scroll, and 100 / 400 = 0.25. The drag by 700
    // stops at the end, 1.
    canvas.Move(center - Vec2{100, 0});
    EXPECT_FLOAT_EQ(canvas.Get<ScrollView>("View").Position(), 0.25f);
    canvas.Move(center - Vec2{700, 0});
    canvas.Up(center - Vec2{700, 0});
    EXPECT_FLOAT_EQ(canvas.Get<ScrollView>("View").Position(), 1);
    EXPECT_EQ(canvas.Get<Witness>("First").heard, "du");

    // With the view scrolled to its end, "Second" lies under the center.
    canvas.Down(center);
    canvas.Move(center + 5.f);
    canvas.Up(center + 5.f);
    EXPECT_EQ(canvas.Get<Witness>("Second").heard, "duc") << "a slight slip is still a tap";
}

TEST(Fingers, ASliderFollowsTheFingerUpToItsEnds) {
    CanvasWorld canvas(R"("Slider": {"UiRect": {"size": [400, 100]}, "Slider": {}})");
    // The slider begins at 760, so 860 is 100 of its 400 units along. Beyond the right end the
    // value stops at 1, though the finger has left the slider.
    canvas.Down(center - Vec2{100, 0});
    EXPECT_FLOAT_EQ(canvas.Get<Slider>("Slider").Value(), 0.25f);
    canvas.Move({1900, 0});
    EXPECT_FLOAT_EQ(canvas.Get<Slider>("Slider").Value(), 1);
}

}  // namespace
}  // namespace brakvel
