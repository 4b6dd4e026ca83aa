/*
 * A card that carries what ChooseBike needs back from it: once a card is picked, its name,
 * description and unlock state are read from here rather than from the catalogue.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brakvel {

class Button;
class Image;
class Text;
class Texture;
struct Sprite;

/// One card of the bike list.
class BikeItemUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(Asset<Texture> sprite, std::string newName, std::string newDes);
    void Selected() { ShowSelected(true); }
    void Unselected() { ShowSelected(false); }
    void Unlock() { ShowUnlocked(true); }
    void Lock() { ShowUnlocked(false); }

    Handle<Image> backGround, icon;
    Asset<Sprite> selectBackGround, unselectBackGround;
    Handle<Object> khungXanh;  ///< the frame around the selected card
    Handle<Object> lockIcon;
    Handle<Text> caption;
    Handle<Button> button;

    // Position in the catalogue, as ordered when the list was built.
    int bikeID = 0;
    std::string name, des;
    // RevertChange reads this to decide whether the bike may stay on the stand.
    bool isUnlock = false;

private:
    void ShowSelected(bool selected);
    void ShowUnlocked(bool unlocked);
};

}  // namespace brakvel
