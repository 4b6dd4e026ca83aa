#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Asks for a star rating with the game stopped, and sends the player on to the store's review flow.
class PopupRate : public Component {
public:
    void Describe(Fields& fields) override;

    /// The remote flag asks for ratings, and the player has not given one.
    bool IsWanted() const;
    /// Declines once the player has sat through more than two interstitials.
    void Pop();
    void OnClickStar(int j);
    void Submit();
    void CloseRate();
    void Rate();

    Handle<Object> rateObj;
    std::vector<Handle<Object>> stars;  ///< the lit ones, first to last
    int index = -1;                     ///< the chosen star; -1 for none

private:
    void Close();
};

}  // namespace brakvel
