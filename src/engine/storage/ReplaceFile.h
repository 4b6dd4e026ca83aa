#pragma once

#include <filesystem>
#include <string_view>

namespace brakvel {

/// Gives a file these contents, or throws a `FileError` and leaves it as it was. The contents go to a draft beside it
/// first, which then takes its place.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace brakvel
