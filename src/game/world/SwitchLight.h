#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Two lights that blink in turn.
class SwitchLight : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Object> light1, light2;

private:
    Routine Blink();

    Task blinking;
};

}  // namespace brakvel
