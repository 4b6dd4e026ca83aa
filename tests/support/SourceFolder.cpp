/*
 * Returns the repository's root as a string built from SOURCE_FOLDER.
 */
#include "support/SourceFolder.h"

namespace brakvel {

std::string SourceFolder() { return SOURCE_FOLDER; }

}  // namespace brakvel
