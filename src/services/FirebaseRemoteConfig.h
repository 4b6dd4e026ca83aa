#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "services/Callback.h"

namespace brakvel {

enum class DependencyStatus { Available, Unavailable };

struct ConfigValue {
    /// Nothing unless the whole text is a finite decimal number.
    std::optional<double> DoubleValue() const;

    std::string StringValue;  ///< empty for a key that has no value
};

/// Values that the publisher can change without a release.
class FirebaseRemoteConfig {
public:
    virtual ~FirebaseRemoteConfig() = default;

    virtual void CheckAndFixDependenciesAsync(Callback<DependencyStatus> done) = 0;
    /// Answers whether it succeeded. Values younger than `cacheAge` need not be fetched again.
    virtual void FetchAsync(std::chrono::seconds cacheAge, Callback<bool> done) = 0;
    /// Makes the fetched values the ones that are read, in this launch and the following ones.
    virtual void ActivateAsync() = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace brakvel
