/*
 * Finds component classes by name for templates, blaming the given JSON for an unknown one.
 */
#include "engine/scene/Registry.h"

#include "engine/core/TypeName.h"

namespace engine {

const ComponentClass& Registry::Named(std::string_view name, const Json& place) const {
  const auto found = classes_.find(name);
  if (found == classes_.end()) place.Fail(fmt::format("there is no component class \"{}\"", name));
  return found->second;
}

void Registry::Insert(const std::type_info& type, ComponentClass entry) {
  // A class added under a name already taken replaces the earlier entry.
  classes_.insert_or_assign(TypeName(type), entry);
}

}  // namespace engine
