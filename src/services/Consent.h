#pragma once

#include "services/Callback.h"

namespace brakvel {

enum class UserGeography { other, GDPR };

/// The privacy choices that some regions call for.
class Consent {
public:
    virtual ~Consent() = default;
    virtual UserGeography Geography() = 0;
    virtual void ShowCmpForExistingUser(Callback<> done) = 0;
};

}  // namespace brakvel
