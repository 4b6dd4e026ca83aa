#include "services/local/EventLog.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace brakvel {

namespace {

constexpr const char* fileName = "/events.jsonl";
constexpr const char* oldFileName = "/events.old.jsonl";

}  // namespace

EventLog::EventLog(World& world) : folder(world.settings.dataFolder) {
    if (!folder.empty()) Open();
}

void EventLog::Append(std::string_view service, std::string_view name, std::vector<Json::Member> params) {
    if (!file.is_open()) return;
    const std::string line =
        Json::Record({{"service", service}, {"name", name}, {"params", Json::Record(std::move(params))}}).Dump() + '\n';
    if (bytes + line.size() > mostBytes) Rotate();
    file << line << std::flush;
    bytes += line.size();
}

void EventLog::Open() {
    std::error_code unknown;
    bytes = std::filesystem::file_size(folder + fileName, unknown);
    if (unknown) bytes = 0;
    file.open(folder + fileName, std::ios::app);
    if (!file.is_open()) Log::Warning("Events are not kept: cannot write {}{}", folder, fileName);
}

void EventLog::Rotate() {
    file.close();
    std::error_code failure;
    std::filesystem::rename(folder + fileName, folder + oldFileName, failure);
    if (failure) return Log::Warning("Events are no longer kept: {}", failure.message());
    Open();
}

}  // namespace brakvel
