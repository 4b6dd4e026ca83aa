#pragma once

#include "engine/scene/World.h"
#include "services/local/EventLog.h"
#include "services/local/LocalSettings.h"
#include "services/local/Mailbox.h"

namespace brakvel {

/// What every local provider works with.
class LocalProvider {
public:
    explicit LocalProvider(World& world) : world(world) {}

protected:
    const LocalSettings& Settings() const { return world.Use<SettingsFile>().Current(); }
    void Later(std::function<void()> answer) const { After(0, std::move(answer)); }
    void After(float latency, std::function<void()> answer) const {
        world.Use<Mailbox>().Post(latency, std::move(answer));
    }
    void Record(std::string_view service, std::string_view name, std::vector<Json::Member> params = {}) const {
        world.Use<EventLog>().Append(service, name, std::move(params));
    }
    /// Makes one of the screens that a phone or a network would draw. It starts switched off.
    Object& MakeScreen(std::string_view path) const {
        Object& screen = world.Instantiate(path, {.active = false});
        screen.MakePersistent();
        return screen;
    }

    World& world;
};

}  // namespace brakvel
