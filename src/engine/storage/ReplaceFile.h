#pragma once

#include <filesystem>
#include <string_view>

namespace brakvel {

/// Gives a file these contents, or throws a `filesystem_error` and leaves it as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace brakvel
