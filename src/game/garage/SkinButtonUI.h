#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class Image;
class UiRect;
struct Sprite;

/// An item of the rider list or of a customisation tab.
class SkinButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSelected(bool isSelected);
    void UpdateUI();

    Handle<Image> bgImage;
    Asset<Sprite> unSelectedSprite, selectedSprite;
    Handle<Object> lockIcon, selectionOutline;
    Handle<UiRect> button;  ///< swells while it is selected
    bool isUnlocked = false;
};

}  // namespace brakvel
