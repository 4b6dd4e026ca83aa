#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Log.h"

/// Set BRAKVEL_LOG to see the whole log of a test.
int main(int argc, char** argv) {
    if (!std::getenv("BRAKVEL_LOG")) brakvel::Log::SetConsoleLevel(brakvel::Log::Level::error);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
