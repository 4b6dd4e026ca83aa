/*
 * Feeds key and pointer events to a test world and checks what is held after each Run, and how
 * leaving the game releases input and pauses the world.
 */
#include "engine/input/Input.h"
#include "engine/input/Presence.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

TEST(Input, ATapShorterThanAFrameIsStillSeen) {
    TestWorld test;
    Input& input = test.world.Use<Input>();
    // Press and release both arrive before the first Run, so the press has to be kept for one
    // frame and the release take effect in the next.
    for (const bool down : {true, false}) {
        input.Feed(KeyEvent{"Space", down});
        input.Feed(
            PointerEvent{down ? PointerEvent::Kind::down : PointerEvent::Kind::up, Input::primaryPointer, {5, 5}});
    }
    test.Run();
    EXPECT_TRUE(input.KeyHeld("Space") && input.PointerHeld());
    test.Run();
    EXPECT_FALSE(input.KeyHeld("Space") || input.PointerHeld());
}

TEST(Input, LeavingReleasesEverythingAndPausesUntilTheLastCauseHasGone) {
    TestWorld test;
    Input& input = test.world.Use<Input>();
    input.Feed(KeyEvent{"W", true});
    input.Feed(PointerEvent{PointerEvent::Kind::down, Input::primaryPointer, {5, 5}});
    test.Run();

    Presence& presence = test.world.Use<Presence>();
    // The causes are told apart by their addresses, so it does not matter that both hold 0.
    const int window = 0, advert = 0;
    presence.Leave(&window);
    presence.Leave(&advert);
    presence.Return(&window);
    test.Run();
    EXPECT_FALSE(input.KeyHeld("W") || input.PointerHeld());
    // One cause has returned, but the advert is still there and keeps the world paused.
    EXPECT_TRUE(test.world.IsPaused());
    presence.Return(&advert);
    EXPECT_TRUE(!test.world.IsPaused() && test.world.IsFocused());
}

}  // namespace
}  // namespace brakvel
