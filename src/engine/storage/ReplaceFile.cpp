#include "engine/storage/ReplaceFile.h"

#include "engine/core/Format.h"
#include "engine/core/RegularFile.h"

namespace brakvel {

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path draft = path.string() + ".new";
    std::error_code failure;
    try {
        RegularFile file(draft, RegularFile::Mode::write);
        file.Write(contents);
        file.Close();
    } catch (const FileError&) {
        // Only a draft that this made is taken away: what else is there was put there by someone else.
        if (!NoFileKind(draft)) std::filesystem::remove(draft, failure);
        throw;
    }
    std::filesystem::rename(draft, path, failure);
    if (!failure) return;
    const std::string reason = failure.message();
    std::filesystem::remove(draft, failure);
    throw FileError(Format("{} cannot be written: {}", path.string(), reason), nullptr);
}

}  // namespace brakvel
