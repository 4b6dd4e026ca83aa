#pragma once

namespace brakvel {

enum class DiedReason { FINED, CRASH, STUCK };

}  // namespace brakvel
