#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace brakvel {

class World;

/// Takes all that would leave the device: one line each in the data folder's events.jsonl.
/// A full file becomes events.old.jsonl, in place of the one before.
class EventLog {
public:
    static constexpr uintmax_t mostBytes = 1'000'000;

    explicit EventLog(World& world);

    void Append(std::string_view service, std::string_view name, std::vector<Json::Member> params = {});

private:
    void Open();
    void Rotate();

    std::string folder;
    std::ofstream file;
    uintmax_t bytes = 0;
};

}  // namespace brakvel
