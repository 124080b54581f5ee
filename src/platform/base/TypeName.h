#pragma once

#include <string>
#include <typeindex>

namespace backline {

/// The type's name as written in code, without our namespace.
std::string TypeName(std::type_index type);

} // namespace backline
