/*
 * Puts an ad's format, unit, network and revenue into one line.
 */
#include "services/MaxSdk.h"

#include "engine/core/Format.h"

namespace brakvel {

std::string MaxAdInfo::Text() const {
    return Format("[{} {} from {}, revenue {}]", AdFormat, AdUnitIdentifier, NetworkName, Revenue);
}

}  // namespace brakvel
