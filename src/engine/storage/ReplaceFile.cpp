#include "engine/storage/ReplaceFile.h"

#include <cerrno>
#include <fstream>

namespace brakvel {

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    file.close();
    std::error_code failure;
    if (file)
        std::filesystem::rename(draft, path, failure);
    else
        failure = {errno ? errno : EIO, std::generic_category()};
    if (!failure) return;

    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    throw std::filesystem::filesystem_error("cannot write", path, failure);
}

}  // namespace brakvel
