/*
 * Plays the consent service on the device: the region comes from a setting, and the form is a test
 * dialog whose choice is recorded before the caller is answered.
 */
#pragma once

#include "services/Consent.h"
#include "services/local/LocalProvider.h"
#include "services/local/TestDialog.h"

namespace brakvel {

class LocalConsent : public Consent, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    UserGeography Geography() override { return Settings().gdpr ? UserGeography::GDPR : UserGeography::other; }

    void ShowCmpForExistingUser(Callback<> done) override {
        // While a dialog is open, another call opens no second one and is answered without waiting
        // for the choice.
        if (std::exchange(isAsking, true)) return Later(done);
        TestDialog::Open(world, "ui/local/consent", [this, done](const std::string& choice) {
            isAsking = false;
            Record("consent", choice);
            Later(done);
        });
    }

private:
    bool isAsking = false;
};

}  // namespace brakvel
