#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// The stunt buttons show only during a wheelie. When the player lets that end with the tutorial's stunt prompt up,
/// by a pause or a reset, this turns the prompt back to the wheelie button.
class StuntPrompt : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    Handle<Object> stuntButton;
    Handle<Object> askForStunt, askForWheelie;
};

}  // namespace brakvel
