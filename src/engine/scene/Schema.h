#pragma once

#include <type_traits>

#include "engine/scene/Field.h"

namespace engine {

// The fields and handlers of one class, with the class itself erased.
class SchemaTable {
 public:
  using Reader = std::function<void(void* target, const Json&, const FieldContext&)>;
  using Binder = std::function<Action(void* target, const Json* argument, const FieldContext&)>;
  using Upcast = void* (*)(void*);

  // Sets the fields that `json` lists, in the order in which the class describes them.
  void Read(void* target, const Json& json, const FieldContext& context) const;
  // The call of a handler on `target`; `place` is blamed when there is none or the argument does not fit.
  Action Bind(void* target, std::string_view handler, const Json& place, const Json* argument,
              const FieldContext& context) const;

 protected:
  explicit SchemaTable(const std::type_info& type) : type_(type) {}

  void AddField(std::string name, Reader read);
  void AddHandler(std::string name, bool takesArgument, Binder bind);
  void AddAll(const SchemaTable& base, Upcast upcast);

 private:
  struct FieldEntry {
    std::string name;
    Reader read;
  };
  struct HandlerEntry {
    std::string name;
    bool takesArgument;
    Binder bind;
  };

  const std::type_info& type_;
  std::vector<FieldEntry> fields_;
  std::vector<HandlerEntry> handlers_;
};

// What holds a value for a parameter of type V.
template <class V>
using Stored = std::conditional_t<std::same_as<V, std::string_view>, std::string, std::remove_cvref_t<V>>;

// What a template may set and call on a T: a component, or a plain record inside one. T fills it in
//   static void Describe(Schema<T>& schema);
// and a class without its own Describe has that of its base.
template <class T>
class Schema : public SchemaTable {
 public:
  static const Schema& Get() {
    static const Schema schema;
    return schema;
  }

  template <class V, class Owner>
  requires std::is_object_v<V>
  void Field(std::string name, V Owner::*member) {
    AddField(std::move(name), [member](void* target, const Json& json, const FieldContext& context) {
      ReadField(json, context, static_cast<T*>(target)->*member);
    });
  }

  // A field that is set through a method.
  template <class V, class Owner>
  void Field(std::string name, void (Owner::*setter)(V)) {
    AddField(std::move(name), [setter](void* target, const Json& json, const FieldContext& context) {
      Stored<V> value{};
      ReadField(json, context, value);
      (static_cast<T*>(target)->*setter)(std::move(value));
    });
  }

  // An enumeration, written as one of `names`, which list its values from 0.
  template <class V, class Owner>
  requires std::is_enum_v<V>
  void Field(std::string name, V Owner::*member, std::initializer_list<std::string_view> names) {
    AddField(std::move(name),
             [member, choices = std::vector(names)](void* target, const Json& json, const FieldContext&) {
               static_cast<T*>(target)->*member = static_cast<V>(ReadChoice(json, choices));
             });
  }

  template <class Owner>
  void Handler(std::string name, void (Owner::*method)()) {
    AddHandler(std::move(name), false, [method](void* target, const Json*, const FieldContext&) -> Action {
      return [method, self = Handle<T>(static_cast<T*>(target))] { (*self.*method)(); };
    });
  }

  template <class V, class Owner>
  void Handler(std::string name, void (Owner::*method)(V)) {
    AddHandler(std::move(name), true,
               [method](void* target, const Json* argument, const FieldContext& context) -> Action {
                 Stored<V> value{};
                 ReadField(*argument, context, value);
                 return
                     [method, value, self = Handle<T>(static_cast<T*>(target))] { (*self.*method)(value); };
               });
  }

  // Takes over everything that the base class describes.
  template <class Base>
  void Inherit() {
    AddAll(Schema<Base>::Get(),
           [](void* target) -> void* { return static_cast<Base*>(static_cast<T*>(target)); });
  }

 private:
  Schema() : SchemaTable(typeid(T)) {
    if constexpr (std::derived_from<T, Component>) Field("enabled", &Component::SetEnabled);
    if constexpr (requires { &T::Describe; }) Fill(&T::Describe);
  }

  template <class Base>
  void Fill(void (*describe)(Schema<Base>&)) {
    if constexpr (std::same_as<Base, T>) {
      describe(*this);
    } else {
      Inherit<Base>();
    }
  }
};

// A plain record with a Describe of its own.
template <class T>
concept Described = requires {
  &T::Describe;
};

template <Described T>
void ReadField(const Json& json, const FieldContext& context, T& value) {
  Schema<T>::Get().Read(&value, json, context);
}

}  // namespace engine
