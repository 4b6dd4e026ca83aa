#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/RotatingFile.h"

namespace brakvel {

class World;

/// Takes all that would leave the device: one line each in the data folder's events.jsonl.
/// A full file becomes events.old.jsonl, in place of the one before. An event that cannot be written is lost, and the
/// next one tries again.
class EventLog {
public:
    static constexpr uintmax_t mostBytes = 1'000'000;

    explicit EventLog(World& world);

    void Append(std::string_view service, std::string_view name, std::vector<Json::Member> params = {});

private:
    std::optional<RotatingFile> file;
};

}  // namespace brakvel
