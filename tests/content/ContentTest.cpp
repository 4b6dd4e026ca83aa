/*
 * Checks the shipped content as a whole: that each file is reached, that component types are in
 * use, and that no file mentions a forbidden action. The fixture's constructor does the long work,
 * opening the scenes and building templates while it collects the component types it meets. The
 * first test compares those records with the files on disk and the registered types. The second
 * needs no world and searches the source text.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "ContentFiles.h"
#include "engine/scene/Component.h"
#include "support/Play.h"

namespace brakvel {
namespace {

/// Opens every scene, and builds every template that anything names.
class ContentTest : public testing::Test {
protected:
    ContentTest() {
        // Only code names the local providers' own screens.
        for (const char* named : {"consent", "review", "testAd", "nativeOverlay"})
            world.resources.Load<Template>(Format("ui/local/{}", named));
        BuildLoadedTemplates();
        for (const std::string& scene : ContentFiles("scenes")) {
            // Scenes open by bare name, so "scenes/ProvingGround" is cut to "ProvingGround".
            world.scenes.Open(std::filesystem::path(scene).filename().string());
            play.Step(1.5f);  // maps stream in
            BuildLoadedTemplates();
        }
    }

    void BuildLoadedTemplates() {
        // Building a template can load others, so passes repeat until one builds nothing new. If A
        // names B, the first pass may build only A, the second builds B and the third ends the
        // loop.
        for (bool more = true; std::exchange(more, false);) {
            for (const std::string& path : world.resources.LoadedPaths(typeid(Template))) {
                // Building each path once also ends the loop when templates name each other.
                if (!built.insert(path).second) continue;
                world.Instantiate(path, {.active = false}).Destroy();
                more = true;
            }
        }
        for (const Component* component : world.FindAll<Component>(true)) carried.insert(component->Type().name);
    }

    Play play{{.scene = "ProvingGround", .preferences = {"Tut=1"}}};
    World& world = play.GetWorld();
    std::set<std::string> built;
    std::set<std::string_view> carried;
};

TEST_F(ContentTest, EveryFileLoadsAndEveryComponentIsUsed) {
    std::set<std::string> unread = ContentFiles("");
    for (const std::string& path : world.resources.FilesRead()) unread.erase(path);
    EXPECT_THAT(unread, testing::IsEmpty()) << "no scene leads to these files";

    std::vector<std::string_view> unused;
    for (const ComponentType* type : ComponentType::All())
        if (!carried.contains(type->name)) unused.push_back(type->name);
    // A subset may be smaller, so a listed type that comes into use does not fail the test, but an
    // unlisted unused one does.
    EXPECT_THAT(unused, testing::IsSubsetOf({
                            "ActiveAction",                                  // a base class
                            "MotoRagdollJointConfig", "RagdollJointConfig",  // added to a ragdoll as it falls
                            "AdmobManualManager",                            // no mediation mode selects it
                        }));
}

TEST(ContentText, NoControlGivesMoneyAway) {
    for (const std::string& path : ContentFiles("")) {
        std::ifstream file(SourceFolder() + "/content/" + path + ".json");
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        // A file that did not open would otherwise pass the search below.
        ASSERT_FALSE(text.empty()) << path;
        EXPECT_EQ(text.find("Money.Hack"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace brakvel
