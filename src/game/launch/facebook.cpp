/*
 * Initialises the Facebook SDK when the component is created, or activates the app at once if the
 * SDK is already initialised. After a fresh initialisation InitCallback does the activation, and
 * OnHideGame stops game time while the SDK covers the game.
 */
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "services/FB.h"

namespace brakvel {

/// Starts the social SDK and reports that the app was opened.
class facebook : public Component {
public:
    void OnCreate() override {
        FB& sdk = Use<FB>();
        if (!sdk.IsInitialized())
            return sdk.Init({*this, [this] { InitCallback(); }}, {*this, [this](bool shown) { OnHideGame(shown); }});
        sdk.ActivateApp();
        Log::Info("succeed to Initialize the Facebook SDK from init ");
    }

private:
    void InitCallback() {
        FB& sdk = Use<FB>();
        if (!sdk.IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
        sdk.ActivateApp();
        Log::Info("succeed to Initialize the Facebook SDK");
    }

    void OnHideGame(bool isGameShown) {
        // Showing the game again sets the scale to 1, whatever it was before.
        GetTime().scale = isGameShown ? 1 : 0;
        Log::Info("{}", isGameShown ? "Unpause for Facebook SDK" : "pause for Facebook SDK");
    }
};

BRAKVEL_COMPONENT(facebook);

}  // namespace brakvel
