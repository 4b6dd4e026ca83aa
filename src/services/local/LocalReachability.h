/*
 * Answers from the settings as they stand at each call, so an edited file changes the answer while
 * the game runs.
 */
#pragma once

#include "services/Reachability.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

class LocalReachability : public Reachability, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    bool IsReachable() override { return Settings().online; }
};

}  // namespace brakvel
