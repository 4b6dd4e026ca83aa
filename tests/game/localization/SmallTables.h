#pragma once

#include "game/localization/LocalizationManager.h"
#include "support/TestWorld.h"

namespace brakvel {

/// A manager with three texts, one of them only in English.
inline constexpr const char* smallManager = R"({"LocalizationManager": {"data": {
    "languages": ["en", "es", "pt"], "defaultCode": "en",
    "sections": {"all": {"hi": ["Hi", "Hola", "Oi"], "rare": ["Rare"], "sell": ["{1} for ${0}", "${0}: {1}", "{1}"]}}
}}})";

struct SmallTables : testing::Test {
    TestWorld t;
    LocalizationManager& manager = *t.Make(smallManager).Get<LocalizationManager>();
};

}  // namespace brakvel
