#pragma once

#include <string>

namespace brakvel {

/// The root of the repository.
std::string SourceFolder();

}  // namespace brakvel
