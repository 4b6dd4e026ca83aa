#pragma once

#include <string>
#include <typeinfo>

namespace brakvel {

/// The name of a type as it is written in code, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace brakvel
