/*
 * Checks how bad values in the physics config are reported. Tuning copies the shipped config into
 * a temporary folder with one piece of text swapped, a World is opened on that folder, and making
 * a body forces the settings to be read. Instantiating a template passes the error on as a
 * ContentError, while adding components directly logs it and carries on.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "drive/TemporaryFolder.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Folders.h"
#include "support/FaultWatch.h"

namespace brakvel {
namespace {

using testing::HasSubstr;

// A file that cannot be opened yields empty text rather than an error.
std::string ShippedText(const std::string& path) {
    std::ifstream file(ShippedContentFolder() + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A content folder of the shipped layers and the shipped config/physics, with one piece of its text replaced.
class Tuning {
public:
    // Replaces the first occurrence of `sound`. A piece that the shipped file does not contain is
    // reported by name, which points to the config having changed rather than the engine.
    Tuning(std::string_view sound, std::string_view faulty) {
        folder.Write("config/project.json", ShippedText("config/project.json"));
        std::string physics = ShippedText("config/physics.json");
        const size_t found = physics.find(sound);
        if (found == physics.npos) ADD_FAILURE() << "config/physics.json has no " << sound;
        folder.Write("config/physics.json", physics.replace(found, sound.size(), faulty));
    }

    // The World reads the physics config late, when the first body is made, so a Tuning must be
    // declared before its World and outlive it.
    WorldSettings Content() const { return {folder.Path()}; }

private:
    TemporaryFolder folder;
};

Object& MakeBody(World& world) {
    const Json data = Json::Parse(R"({"RigidBody": {}, "BoxCollider": {}})", "test");
    return world.Instantiate(*world.resources.Resolve<Template>(data));
}

TEST(PhysicsSettings, AFaultyValueIsRefusedWithItsPlaceAsTheFileIsRead) {
    // The replacements contain no line breaks, so the expected line numbers are those of the
    // shipped file. The two gravity cases hit different checks: -1e30 breaks the limit for numbers
    // in content, while -500 passes that and breaks the field's own range.
    const struct {
        const char *sound, *faulty, *error;
    } cases[] = {
        {R"("subSteps": 2)", R"("subSteps": 0)", R"(config/physics.json:3: "subSteps" must be from 1 to 8)"},
        {R"("iterations": 12)", R"("iterations": 1000000)", R"(config/physics.json:4: "iterations" must be from)"},
        {"-9.81", "-1e30", "config/physics.json:2: a number in content is at most a million"},
        {"-9.81", "-500", R"(config/physics.json:2: "gravity" must be from -100 to 100)"},
        {R"("ragdoll":)", R"("ragdol":)", R"(config/physics.json:7: unknown layer "ragdol")"},
    };
    for (const auto& [sound, faulty, error] : cases) {
        FaultWatch log;
        const Tuning tuning(sound, faulty);
        World world(tuning.Content());
        EXPECT_THAT([&] { MakeBody(world); }, testing::ThrowsMessage<ContentError>(HasSubstr(error))) << faulty;
    }
    FaultWatch log;
    const Tuning shipped("", "");
    World sound(shipped.Content());
    EXPECT_NO_THROW(MakeBody(sound));
}

TEST(PhysicsSettings, AJointThatCouldNotBeMadeIsDestroyedSafely) {
    FaultWatch log;
    {
        const Tuning tuning(R"("subSteps": 2)", R"("subSteps": 0)");
        World world(tuning.Content());
        Object& hinge = world.CreateObject("hinge");
        hinge.Add<RigidBody>();
        // Adding the joint does not throw although its settings are refused, and the half-made
        // joint must still cope with being disabled and then destroyed with the world.
        hinge.Add<ConfigurableJoint>().SetEnabled(false);
        EXPECT_EQ(log.Count(R"(ConfigurableJoint on hinge: )"), 1);
    }
    // Counted after the world has gone, so a further report of the same error during destruction
    // would show here.
    EXPECT_EQ(log.Count("must be from 1 to 8"), 2);  // and the body's
    log.lines.clear();
}

}  // namespace
}  // namespace brakvel
