#pragma once

#include "services/FB.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

/// It has no screens of its own, so it never hides the game.
class LocalSocialSdk : public FB, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override { Record("social", "activateApp"); }

    void Init(Callback<> done, Callback<bool> /*gameShown*/) override {
        Later([this, done] {
            isInitialized = Settings().socialStarts;
            done();
        });
    }

private:
    bool isInitialized = false;
};

}  // namespace brakvel
