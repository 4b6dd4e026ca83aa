/*
 * Appends events as JSON lines to a rotating file in the world's data folder. The constructor
 * settles whether there is a file, and without one Append returns at once.
 */
#include "services/local/EventLog.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace brakvel {

namespace {

constexpr const char* fileName = "/events.jsonl";
constexpr const char* oldFileName = "/events.old.jsonl";

}  // namespace

EventLog::EventLog(World& world) {
    const std::string& folder = world.settings.dataFolder;
    // Without a folder `file` stays empty, which turns the log off for good.
    if (folder.empty()) return;
    try {
        file.emplace(folder + fileName, folder + oldFileName, mostBytes);
    } catch (const FileError& error) {
        if (error.kind)
            Log::Warning("Events are not kept: {}", error.what());
        else
            Log::Warning("Events are not kept: cannot write {}{}", folder, fileName);
    }
}

void EventLog::Append(std::string_view service, std::string_view name, std::vector<Json::Member> params) {
    if (!file) return;
    // Built whole, with its newline, so that each event goes in as one append.
    const std::string line =
        Json::Record({{"service", service}, {"name", name}, {"params", Json::Record(std::move(params))}}).Dump() + '\n';
    if (const auto failure = file->Append(line)) Log::Warning("Events are no longer kept: {}", *failure);
}

}  // namespace brakvel
