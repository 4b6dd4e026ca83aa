#pragma once

#include <string>

namespace brakvel {

/// A key's name as Input spells it, from that name in any case. Throws for an unknown one.
std::string KeyNamed(const std::string& name);

}  // namespace brakvel
