#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/scene/Component.h"
#include "support/Play.h"

namespace brakvel {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesIn(const std::string& folder) {
    const fs::path content = SourceFolder() + "/content";
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder))
        if (entry.is_regular_file()) paths.insert(fs::path(entry).lexically_relative(content).replace_extension());
    return paths;
}

/// Opens every scene, and builds every template that anything names.
class ContentWalk {
public:
    ContentWalk() {
        for (const std::string& scene : FilesIn("scenes")) {
            world.scenes.Open(fs::path(scene).filename().string());
            play.Step(1.5f);
            BuildLoadedTemplates();
        }
    }

    Play play{{.scene = "ProvingGround", .preferences = {"Tut=1"}}};
    World& world = play.GetWorld();
    std::set<std::string_view> componentsSeen;

private:
    void BuildLoadedTemplates() {
        for (size_t before = 0; before != built.size() || before == 0;) {
            before = built.size();
            for (const std::string& path : world.resources.LoadedPaths(typeid(Template)))
                if (built.insert(path).second) world.Instantiate(path, {.active = false}).Destroy();
        }
        for (const Component* component : world.FindAll<Component>(true)) componentsSeen.insert(component->Type().name);
    }

    std::set<std::string> built;
};

TEST(Content, EveryFileLoadsAndEveryComponentIsUsed) {
    ContentWalk walk;
    std::set<std::string> unread = FilesIn(".");
    for (const std::string& path : walk.world.resources.FilesRead()) unread.erase(path);
    EXPECT_THAT(unread, testing::IsEmpty()) << "no scene leads to these files";

    std::vector<std::string_view> unused;
    for (const ComponentType* type : ComponentType::All())
        if (!walk.componentsSeen.contains(type->name)) unused.push_back(type->name);
    EXPECT_THAT(unused, testing::IsEmpty()) << "no scene or template carries these components";
}

}  // namespace
}  // namespace brakvel
