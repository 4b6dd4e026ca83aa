#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Tells the player when the save was damaged and the game has begun anew, and for as long as progress cannot be
/// saved.
class SaveNotice : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    Handle<Object> notice;
    Handle<Object> unsaved;  ///< shown while the save cannot be written
};

}  // namespace brakvel
