/*
 * Applies JSON to an object whose class is known only through stored functions. Schema<T> fills
 * the two lists once, through AddField, AddHandler and AddAll; afterwards Read and Bind look
 * entries up by name and pass them the untyped target.
 */
#include "engine/scene/Schema.h"

#include <algorithm>

#include "engine/core/TypeName.h"

namespace engine {

// Unknown names are refused before the first field is set, so a misspelling leaves the target
// untouched.
void SchemaTable::Read(void* target, const Json& json, const FieldContext& context) const {
  for (const auto& [name, value] : json.Members()) {
    if (std::ranges::find(fields_, name, &FieldEntry::name) == fields_.end()) {
      value.Fail(fmt::format("{} has no field \"{}\"", TypeName(type_), name));
    }
  }
  for (const FieldEntry& field : fields_) {
    if (const Json* value = json.Find(field.name)) field.read(target, *value, context);
  }
}

Action SchemaTable::Bind(void* target, std::string_view handler, const Json& place, const Json* argument,
                         const FieldContext& context) const {
  const auto found = std::ranges::find(handlers_, handler, &HandlerEntry::name);
  if (found == handlers_.end()) place.Fail(fmt::format("{} has no handler \"{}\"", TypeName(type_), handler));
  if (found->takesArgument != (argument != nullptr)) {
    place.Fail(fmt::format("\"{}\" takes {} argument", handler, found->takesArgument ? "an" : "no"));
  }
  return found->bind(target, argument, context);
}

void SchemaTable::AddField(std::string name, Reader read) {
  // The later description wins and moves to the end, which also changes when Read sets it.
  std::erase_if(fields_, [&](const FieldEntry& field) { return field.name == name; });
  fields_.push_back({std::move(name), std::move(read)});
}

void SchemaTable::AddHandler(std::string name, bool takesArgument, Binder bind) {
  std::erase_if(handlers_, [&](const HandlerEntry& handler) { return handler.name == name; });
  handlers_.push_back({std::move(name), takesArgument, std::move(bind)});
}

// The new entries refer to those of `base`, which must therefore outlive this table and stay
// unchanged. Each call converts the pointer first, because a base part can lie at another address
// than the whole object.
void SchemaTable::AddAll(const SchemaTable& base, Upcast upcast) {
  for (const FieldEntry& field : base.fields_) {
    AddField(field.name, [&field, upcast](void* target, const Json& json, const FieldContext& context) {
      field.read(upcast(target), json, context);
    });
  }
  for (const HandlerEntry& handler : base.handlers_) {
    AddHandler(handler.name, handler.takesArgument,
               [&handler, upcast](void* target, const Json* argument, const FieldContext& context) {
                 return handler.bind(upcast(target), argument, context);
               });
  }
}

}  // namespace engine
