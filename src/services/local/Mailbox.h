#pragma once

#include <functional>
#include <map>

#include "engine/scene/World.h"

namespace brakvel {

/// Delivers the providers' answers at the start of a later frame. As on a phone, a paused app gets none.
class Mailbox : public System {
public:
    explicit Mailbox(World& world) : world(world) {}

    /// `latency` is in real seconds. Answers that are due together keep their order.
    void Post(float latency, std::function<void()> answer);
    void Run(Phase phase) override;

private:
    struct Letter {
        int64_t postedIn;  ///< frame
        std::function<void()> answer;
    };

    World& world;
    std::multimap<double, Letter> letters;  ///< by the real time at which they are due
};

}  // namespace brakvel
