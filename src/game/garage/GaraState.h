#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brakvel {

/// A panel of the garage; `none` asks for no particular one.
enum class garaState { main, chooseBike, chooseracer, upgrade, none };
constexpr auto EnumNames(garaState) { return std::array{"main", "chooseBike", "chooseracer", "upgrade", "none"}; }

/// Carries from a run to the garage which panel it is to open.
class GaraState : public Component {
public:
    inline static Handle<GaraState> instance;

    void Describe(Fields& fields) override;
    void OnStart() override;

    brakvel::garaState garaState = brakvel::garaState::none;
};

}  // namespace brakvel
