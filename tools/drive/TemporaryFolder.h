#pragma once

#include <string>
#include <string_view>

namespace brakvel {

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    /// Makes the file, and any folders on the way to it; returns its whole path.
    std::string Write(std::string_view name, std::string_view text) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path;
};

}  // namespace brakvel
