/*
 * Keeps the stored values in memory and passes changes on to the save file. Open reads the whole
 * save once, and the getters then answer from the map alone. Set and Delete alter the map and note
 * the key in the changed set, which Commit hands to the file in the commit phase and on
 * destruction. Without a data folder there is no file, and values last as long as the object.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

namespace brakvel {
namespace {

constexpr double retrySeconds = 5;

// Null both for an absent key and for a value of another type, so callers need one check for the
// fallback.
template <class T>
const T* As(const Preferences::Value* value) {
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

Preferences::Preferences(World& world) : time(world.time) {
    if (!world.settings.dataFolder.empty()) Open(world.settings.dataFolder);
}

void Preferences::Open(const std::string& folder) {
    try {
        file = std::make_unique<SaveFile>(folder);
    } catch (const SaveFile::Error& error) {
        throw Unavailable(error.what());
    }
    try {
        values = file->ReadAll();
    } catch (const SaveFile::Error& error) {
        // Playing on without a save that may be sound would end in overwriting it.
        if (!error.damaged) throw Unavailable(Format("the save in {} cannot be read: {}", folder, error.what()));
        Log::Error("The save is damaged ({}). It is kept as {}, and the game starts anew.", error.what(),
                   file->MoveAside().string());
        startedAnew = true;
    }
    try {
        file->Create();
    } catch (const SaveFile::Error& error) {
        throw Unavailable(Format("no save can be made in {}: {}", folder, error.what()));
    }
}

Preferences::~Preferences() { Commit(); }

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int64_t* value = As<int64_t>(Find(key));
    if (!value) return fallback;
    return static_cast<int>(
        std::clamp<int64_t>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Preferences::GetIndex(std::string_view key, size_t count) const {
    const int64_t* index = As<int64_t>(Find(key));
    // The sign is tested before the cast, which would turn -1 into a huge number. With a count of
    // 3, a stored 2 is returned and a stored 3 gives 0.
    return index && *index >= 0 && static_cast<uint64_t>(*index) < count ? static_cast<int>(*index) : 0;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const int64_t* whole = As<int64_t>(Find(key))) return static_cast<float>(*whole);
    const float* value = As<float>(Find(key));
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = As<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    if (const float* number = As<float>(&value); number && !std::isfinite(*number))
        return Log::Error("\"{}\" is not stored: {} is no number", key, *number);
    // Equality includes the type: a whole 1 over a float 1 is a change.
    if (const Value* present = Find(key); present && *present == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Preferences::Delete(std::string_view key) {
    // A key that is in changed but no longer in values tells Write to delete its row.
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Preferences::Run(Phase phase) {
    // Real time goes on during a pause, and so do the retries.
    if (phase == Phase::commit && time.realNow >= nextAttempt) Commit();
}

void Preferences::Commit() {
    if (changed.empty()) return;
    try {
        if (file) file->Write(values, changed);
        // Reached only if the write succeeded. After a failure at 12 s the keys stay noted, later
        // changes join them, and the next attempt comes at 17 s.
        changed.clear();
        if (std::exchange(savingFails, false)) Log::Info("The save is written again.");
    } catch (const SaveFile::Error& error) {
        Log::Error("The save cannot be written ({}); it will be tried again.", error.what());
        nextAttempt = time.realNow + retrySeconds;
        savingFails = true;
    }
}

}  // namespace brakvel
