/*
 * Turns SOURCE_FOLDER into the string that callers get as root.
 */
#include "support/TemporaryFolder.h"

namespace brakvel {

std::string SourceFolder() { return SOURCE_FOLDER; }

}  // namespace brakvel
