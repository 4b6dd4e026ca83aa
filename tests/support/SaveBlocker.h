#pragma once

#include <string>

#include "support/Process.h"

namespace brakvel {

/// Another program on the save in a data folder that keeps a write of its own open, so that each write of the game
/// fails, as on a full or read-only disk, until it lets go.
class SaveBlocker {
public:
    explicit SaveBlocker(const std::string& dataFolder);
    void Release();

private:
    Process sqlite;
};

}  // namespace brakvel
