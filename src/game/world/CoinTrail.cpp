/*
 * The points are draped over the landscape as one line with rounded corners, and coins are placed
 * at equal shares of its length.
 */
#include "game/world/CoinTrail.h"

#include "engine/landscape/Landscape.h"
#include "game/world/CoinCollect.h"

namespace brakvel {

BRAKVEL_COMPONENT(CoinTrail);

void CoinTrail::Describe(Fields& fields) {
    REQUIRED(coin);
    REQUIRED(firstId);
    FIELD_IN(count, 2, 100);
    REQUIRED(along);
    FIELD_IN(bend, 0, 1000);
    FIELD(height);
}

void CoinTrail::OnCreate() {
    const Polyline line = Landscape::Of(*this).Drape(along, bend, false);
    for (int index = 0; index < count; ++index) {
        // Five coins get 0, 0.25, 0.5, 0.75 and 1; the `max` keeps a single coin from dividing 0
        // by 0.
        const float share = static_cast<float>(index) / std::max(count - 1, 1);
        const Vec3 place = line.At(share * line.Length()).Aside(0, height.Evaluate(share));
        // Made inactive, so that `CoinCollect::OnEnable` looks up the coin's own id and not the
        // template's.
        Object& made = GetWorld().Instantiate(*coin, {.parent = &GetObject(), .position = place, .active = false});
        Handle(made.Get<CoinCollect>())->id = firstId + index;
        made.SetActive(true);
    }
}

}  // namespace brakvel
