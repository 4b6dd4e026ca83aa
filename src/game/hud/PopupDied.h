#pragma once

#include "engine/scene/Component.h"
#include "game/run/DiedReason.h"

namespace brakvel {

class Text;

/// The popup that closes every run. Its parent, the backdrop, is shown and hidden with it.
class PopupDied : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// With the seconds of the run's longest wheelie, and the earnings of its best.
    void Died(DiedReason reason, float time, float money);
    void Hide();
    /// When the popup has landed: points a new player to the garage, once.
    void OnHit();

    void ResetBtn();
    void GaraBtn();
    void MapBtn();
    void ChooseBikeBtn();

    Handle<Text> timeText, bestTimeText, moneyText;
    Handle<Object> crash, stuck, fined;
    bool isF = false;  ///< no run has ended yet since the tutorial

private:
    /// Keeps it if it is a record; gives the record.
    float RecordBestTime(float time);
};

}  // namespace brakvel
