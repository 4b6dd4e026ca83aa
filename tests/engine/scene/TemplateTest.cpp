/*
 * Checks how JSON templates and scenes turn into objects: inheritance, parameters, references,
 * error messages and scene changes. The fixture writes a small content folder and opens a World on
 * it; tests add further files later, which works because the world reads a template when it is
 * asked for. Probe components record which lifecycle calls ran.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "drive/TemporaryFolder.h"
#include "support/FaultWatch.h"

namespace brakvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TemplateTest : public testing::Test {
protected:
    std::string NewContentFolder() {
        folder.Write("config/project.json",
                     R"({"scenes": ["One", "Two"], "layers": {"ground": 7}, "tags": ["Player"]})");
        folder.Write("config/palette.json", R"({"gold": "#ffcc00"})");
        // `size` defaults to 2 and reaches Bulb through "$size"; "gold/0.5" is a palette colour
        // with its alpha.
        folder.Write("lamp.json", R"({"params": {"size": 2}, "layer": "ground", "Probe": {"partner": "Bulb"},
            "children": {"Bulb": {"Probe": {"size": "$size", "tint": "gold/0.5"}}, "Shade": {}}})");
        return folder.Path();
    }

    FaultWatch log;
    TemporaryFolder folder;
    // The initializer writes into `folder`, so `folder` has to be declared above the world.
    World world{{NewContentFolder()}};
};

TEST_F(TemplateTest, TemplatesExtendOthersAndKeepTheirOwnReferences) {
    // Lamp#2 overrides the parameter and removes the inherited Shade with null, which leaves Bulb
    // as its one child.
    folder.Write("street.json", R"json({"children": {
        "Lamp#1": {"extends": "lamp"},
        "Lamp#2": {"extends": "lamp", "params": {"size": 5}, "children": {"Shade": null}},
        "Switch": {"Probe": {"onPoke": ["Lamp/Bulb:Probe.Note(\"poked\")", "Shade:Object.SetActive(false)"]}}}})json");
    const auto& parts = world.Instantiate("street").Children();
    // Both lamps name their partner "Bulb", and each must find its own: the sizes 2 and 5 tell
    // them apart.
    EXPECT_EQ(parts[0]->Get<Probe>()->partner->size, 2);
    EXPECT_EQ(parts[1]->Get<Probe>()->partner->size, 5);
    // #ffcc00 is 255, 204, 0, which gives 1, 0.8, 0.
    EXPECT_EQ(parts[1]->Get<Probe>()->partner->tint, (Color{1, 0.8f, 0, 0.5f}));
    EXPECT_EQ(parts[1]->Children().size(), 1u);
    EXPECT_EQ(parts[1]->Children()[0]->Layer(), 7);

    // Drops the calls noted while the street was made, so that the next check sees nothing but the
    // poke.
    Probe::TakeCalls();
    parts[2]->Get<Probe>()->onPoke.Invoke();
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("Bulb:poked"));
    EXPECT_FALSE(parts[0]->FindChild("Shade")->IsActive());
}

TEST_F(TemplateTest, AMistakeStopsTheLoadWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Prob": {})", "unknown component \"Prob\""},
        {R"("Probe": {"sise": 1})", "unknown field \"sise\""},
        {R"("Probe": {"size": 11})", "must be from 0 to 10"},
        {R"("Probe": {"size": "big"})", "expected a number"},
        {R"("Probe": {"size": "$big"})", "unknown parameter"},
        {R"("Probe": {"tint": "mauve"})", "unknown colour"},
        {R"("Probe": {"partner": "Nobody"})", "there is no object"},
        {R"("Probe": {"spawn": "../lamp"})", "there is no \"../lamp\""},
        {R"("Probe": {"onPoke": "Probe.Explode"})", "has no operation"},
        {R"("Probe": {}, "Probe": {})", "stands twice"},
        {R"("position": -1e30)", "at most a million"},
        {R"("layer": 32)", "unknown layer"},
        {R"("tag": "player")", "unknown tag"},
        {R"("position": [1, 2])", "expected 3 numbers"},
        {R"("position": [1, 2,])", "syntax error"},
    };
    for (int number = 0; const auto& [mistake, message] : cases) {
        const std::string name = Format("bad{}", ++number);
        folder.Write(name + ".json",
                     Format("{{\"children\": {{\"Fine\": {{\"Probe\": {{}}}}, \"Bad\": {{\n\n{}\n}}}}}}", mistake));
        Probe::TakeCalls();
        EXPECT_THAT([&] { world.Instantiate(name); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(name + ".json:3: "), HasSubstr(message))));
        EXPECT_TRUE(world.Roots().empty() && Probe::calls.empty()) << mistake;
    }
}

// One file extends itself directly, the other through a child, which would otherwise nest without
// end.
TEST_F(TemplateTest, TemplatesThatLeadBackToThemselvesAreRefused) {
    folder.Write("base.json", R"({"extends": "base"})");
    folder.Write("child.json", R"({"children": {"Again": {"extends": "child"}}})");
    EXPECT_THROW(world.Instantiate("base"), ContentError);
    EXPECT_THROW(world.Instantiate("child"), ContentError);
}

TEST_F(TemplateTest, ASceneWaitsForActivationAndSparesWhatIsPersistent) {
    folder.Write("scenes/One.json", R"({"children": {"Gone": {"children": {"Kept": {}}}}})");
    folder.Write("scenes/Two.json", R"({"children": {"New": {}}})");
    folder.Write("scenes/Broken.json", R"({"children": {"New": {"Prob": {}}}})");
    world.scenes.Open("One");
    // Kept is a child of Gone, so it has to survive the removal of its own parent.
    world.FindNamed("Kept")->MakePersistent();
    EXPECT_THROW(world.scenes.Open("Broken"), ContentError);

    // Index 1 is "Two" in the project's scene list. Until activation is allowed, progress stops at
    // 0.9 and the old scene stays, which also shows that the failed opening of Broken did it no
    // harm.
    const auto load = world.scenes.LoadAsync(1);
    load->allowActivation = false;
    for (int frame = 0; frame < 5; ++frame) world.Frame(0.02f);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(world.FindNamed("Gone"));

    load->allowActivation = true;
    world.Frame(0.02f);
    EXPECT_TRUE(load->isDone && world.scenes.ActiveIndex() == 1);
    EXPECT_TRUE(world.FindNamed("Kept") && world.FindNamed("New") && !world.FindNamed("Gone"));
}

}  // namespace
}  // namespace brakvel
