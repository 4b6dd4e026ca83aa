#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brakvel {

class MeshRenderer;

/// A board in a map that the placement service may put an ad on. Until then it shows its own poster.
class GadsmePlacement : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    std::string placementId;
    Handle<MeshRenderer> poster;
};

}  // namespace brakvel
