#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class Text;

/// While one of its keys is held, a finger rests on the nearest control at or above its object.
class Shortcut : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    std::vector<std::string> keys;  ///< as Input names them
    Handle<Text> label;             ///< shows the first key
};

}  // namespace brakvel
