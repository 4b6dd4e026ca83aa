#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Tells the player when the save was damaged and the game has begun anew.
class SaveNotice : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Handle<Object> notice;
};

}  // namespace brakvel
