/*
 * Lets a monkey play each scene, and demands that nothing is thrown and that it has pressed
 * something.
 */
#include "drive/Monkey.h"
#include "support/Play.h"

namespace brakvel {
namespace {

class MonkeyTest : public testing::TestWithParam<const char*> {};

TEST_P(MonkeyTest, BreaksNothing) {
    const std::string scene = GetParam();
    const TemporaryFolder folder;
    DriverOptions options{.game = {.dataFolder = folder.Path(), .scene = scene}};
    if (!scene.empty()) options.preferences = {"Tut=1", "Money=20000.0"};
    Driver driver(options);
    // The length of the scene's name gives the monkey the same number at each run.
    Monkey monkey(driver, scene.size());
    EXPECT_NO_THROW(monkey.Play(90));
    EXPECT_FALSE(monkey.Presses().empty());
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Values("", "Gara", "Free 1", "Free 2", "City", "Dirt", "Free"));

}  // namespace
}  // namespace brakvel
