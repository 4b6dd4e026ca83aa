#include "engine/scene/Component.h"

namespace brakvel {

/// Lets content react to an overlay being shown and hidden.
class EventBlockAds : public Component {
public:
    void Describe(Fields& fields) override {
        FIELD(actEnable);
        FIELD(actDisable);
    }
    void OnEnable() override { actEnable.Invoke(); }
    void OnDisable() override { actDisable.Invoke(); }

    Event actEnable;
    Event actDisable;
};

BRAKVEL_COMPONENT(EventBlockAds);

}  // namespace brakvel
