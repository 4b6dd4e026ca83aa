/*
 * A control that adds one event to the shared press behaviour, invoked on each click.
 */
#pragma once

#include "engine/ui/Control.h"

namespace brakvel {

class Button : public Control {
public:
    void Describe(Fields& fields) override;
    void OnClick(const Pointer&) override;
    std::vector<std::string> Actions() const override { return onClick.Actions(); }

    Event onClick;
};

}  // namespace brakvel
