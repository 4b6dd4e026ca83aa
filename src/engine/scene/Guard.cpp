/*
 * Logs an exception from game code as a fault, naming the culprit's type and, for a component, its
 * object's path; without a culprit it says "a callback".
 */
#include "engine/scene/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace brakvel {

void ReportFault(const Tracked* culprit, const std::exception& exception) {
    std::string who = culprit ? TypeName(typeid(*culprit)) : "a callback";
    if (const auto* component = dynamic_cast<const Component*>(culprit)) who += " on " + component->GetObject().Path();
    Log::Write(Log::Level::fault, Format("{}: {}", who, exception.what()));
}

}  // namespace brakvel
