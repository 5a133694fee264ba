#pragma once

#include "engine/scene/Schema.h"

namespace engine {

// A class of component that templates can name.
struct ComponentClass {
  std::unique_ptr<Component> (*create)();
  // The component as this class, or null when it is none.
  void* (*cast)(Component&);
  const SchemaTable& (*schema)();

  bool Includes(Component& component) const { return cast(component) != nullptr; }
  void Read(Component& component, const Json& fields, const FieldContext& context) const {
    schema().Read(cast(component), fields, context);
  }
  Action Bind(Component& component, std::string_view handler, const Json& place, const Json* argument,
              const FieldContext& context) const {
    return schema().Bind(cast(component), handler, place, argument, context);
  }
};

// The component classes, by their names without namespace.
class Registry {
 public:
  template <class... Classes>
  void Add() {
    (Insert(typeid(Classes), ClassOf<Classes>()), ...);
  }

  // `place` is blamed when there is no such class.
  const ComponentClass& Named(std::string_view name, const Json& place) const;

 private:
  template <class T>
  static ComponentClass ClassOf() {
    return {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](Component& component) -> void* { return dynamic_cast<T*>(&component); },
            []() -> const SchemaTable& { return Schema<T>::Get(); }};
  }
  void Insert(const std::type_info& type, ComponentClass entry);

  std::map<std::string, ComponentClass, std::less<>> classes_;
};

}  // namespace engine
