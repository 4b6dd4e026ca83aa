#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/World.h"

namespace brakvel {

class SaveFile;

/// The player's stored values. All changes of a frame are saved together at its end, or not at all.
/// A key that is absent, or holds another type, reads as the fallback; only a whole number also reads as a float.
class Preferences : public System {
public:
    /// Whole numbers are kept as the save holds them, whatever their size.
    using Value = std::variant<int64_t, float, std::string>;

    /// The save can be neither read nor made, so the game must not run; the message says why.
    struct Unavailable : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Opens the save in the world's data folder, or makes it; throws Unavailable when it can do neither,
    /// or when another game is using that folder.
    explicit Preferences(World& world);
    ~Preferences() override;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;
    /// A whole number beyond an int's range reads as the nearest one that it can hold.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// A stored position in a list of `count` items; 0 when it is outside the list.
    int GetIndex(std::string_view key, size_t count) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void Set(std::string_view key, Value value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);

    /// The save was damaged: it has been moved aside, and this one began empty.
    bool StartedAnew() const { return startedAnew; }
    /// From a write that failed until one succeeds: what changes meanwhile lives only in memory.
    bool SavingFails() const { return savingFails; }

    void Run(Phase phase) override;

private:
    void Open(const std::string& folder);
    void Commit();

    const Time& time;
    std::unique_ptr<SaveFile> file;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed;
    double nextAttempt = 0;  ///< real time; later than now after a failed write
    bool startedAnew = false;
    bool savingFails = false;
};

}  // namespace brakvel
