#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name as it is written in the source, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
