/*
 * Holds the rider buttons, whose index in `bikeItemUIs` is the rider index handed to GaraManager.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class ScrollView;
class SkinButtonUI;

/// The rider list.
class ChooseRacer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SelectItem(int index);

    std::vector<Handle<SkinButtonUI>> bikeItemUIs;  ///< in the riders' order
    Handle<ScrollView> bikeScrollView;
    Handle<Object> content;

    // Empty until the first selection.
    Handle<SkinButtonUI> currentItemUI;
};

}  // namespace brakvel
