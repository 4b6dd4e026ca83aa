#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/garage/BikeData.h"

namespace brakvel {

class BikeItemUI;
class ScrollView;
class Text;

/// The bike list. Any bike can be tried on the stand, but only an owned one stays there when the list closes.
class ChooseBike : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { RevertChange(); }

    void Init();
    void SelectItem(int index);
    /// The bike on the stand has been bought.
    void UpdateUnlockBike();
    void RevertChange();

    Asset<BikeData> bikeData;
    Asset<Template> itemUIPrefab;
    PictureSettings thumbView;
    Handle<Text> bikeName, bikeDes, bikePrice;
    Handle<ScrollView> bikeScrollView;
    Handle<Object> content;

    std::vector<Handle<BikeItemUI>> bikeItemUIs;
    Handle<BikeItemUI> currentItemUI;
    bool hasInit = false;

private:
    void AddItem(const Bike& bike, int position);
};

}  // namespace brakvel
