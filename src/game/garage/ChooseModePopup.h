#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class Text;

/// The choice of what to ride, in the garage or in a run, and the unlocking of the dirt map.
class ChooseModePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void ChooseFree();
    /// The police chase.
    void ChooseCity();
    /// Offers the unlock until the dirt map is unlocked.
    void ChooseDirt();
    /// Opens the offer to unlock the dirt map, for money or an ad.
    void OfferDirtUnlock();
    /// Whether the dirt map was bought. It gates the map on every way to it.
    bool IsDirtUnlocked() const;
    /// Shows the locks on the dirt map's cards while it is not bought.
    void ShowDirtLocks();
    void Close();
    void BtnBuyUnlock();
    void BtnRWUnlock();
    void BtnCloseUnlock();

    Handle<Object> Loading;
    Handle<Object> UnlockPop;
    std::vector<Handle<Object>> dirtLock;  ///< on each card of the dirt map
    Handle<Text> unlockPrice;

private:
    /// Loads the scene, or restarts the ride when it is the present one.
    void Enter(std::string_view scene);
    void UnlockDirt();
};

}  // namespace brakvel
