#pragma once

#include "drive/TemporaryFolder.h"

namespace brakvel {

/// The root of the repository.
std::string SourceFolder();

}  // namespace brakvel
