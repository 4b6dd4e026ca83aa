/*
 * Creates a uniquely named directory under the system's temporary path, reads and writes files
 * below it, and deletes the whole tree on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brakvel {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "brakvel-XXXXXX") {
    // mkdtemp overwrites the six X's in path's own buffer, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, a failed removal is dropped instead of throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view text) const {
    const fs::path file = fs::path(path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ostringstream text;
    text << std::ifstream(fs::path(path) / name, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace brakvel
