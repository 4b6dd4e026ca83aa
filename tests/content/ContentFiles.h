#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "support/SourceFolder.h"

namespace brakvel {

/// The paths of the files in a folder of the content, and below it.
inline std::set<std::string> ContentFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path content = SourceFolder() + "/content";
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder))
        if (entry.is_regular_file()) paths.insert(fs::path(entry).lexically_relative(content).replace_extension());
    return paths;
}

}  // namespace brakvel
