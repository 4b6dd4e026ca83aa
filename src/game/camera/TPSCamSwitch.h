#pragma once

#include "engine/scene/Component.h"

namespace brakvel::KelvoScripts {

class BicycleCamera;
class BicycleStatus;

/// Names the things that a switch between riding and walking involves. It does nothing itself.
class TPSCamSwitch : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Object> cyclist;
    Handle<Object> externalCharacter;
    Handle<BicycleCamera> bicycleCamera;
    Handle<BicycleStatus> bicycleStatus;
};

}  // namespace brakvel::KelvoScripts
