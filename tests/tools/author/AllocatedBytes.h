#pragma once

#include <cstddef>

namespace brakvel {

/// All that this program has allocated so far: a measure of work that does not depend on the machine's speed.
size_t AllocatedBytes();

}  // namespace brakvel
