#pragma once

#include "engine/ui/Text.h"
#include "game/driving/demos/TurnRadiusAssistant.h"

namespace brakvel::Varne {

/// Shows the radius that an assistant measured last.
class TurnRadiusReadout : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<TurnRadiusAssistant> assistant;
    Handle<Text> text;
};

}  // namespace brakvel::Varne
