/*
 * Reads, writes or deletes one preference and answers with the value it then has. The lookup comes
 * after any change, so the answer shows the result of the store and not the argument.
 */
#include "drive/Commands.h"
#include "engine/core/Error.h"
#include "engine/io/Preferences.h"

namespace drive {
namespace {

using namespace engine;

Preferences::Value ToValue(const Json& json) {
  if (json.IsInteger()) return json.Int();
  if (json.IsNumber()) return json.Float();
  if (json.IsString()) return json.String();
  json.Fail("a preference is a number or a string");
}

Json ToJson(const Preferences::Value* value) {
  // A missing key arrives as a null pointer and becomes a default Json.
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Store(Preferences& preferences, const std::string& key, const Json& json) {
  // A JSON null deletes the key, and both paths save at once.
  if (json.IsNull()) {
    preferences.DeleteKey(key);
  } else {
    preferences.Set(key, ToValue(json));
  }
  if (!preferences.Save()) throw Error("the preferences could not be saved");
}

void Pref(Driver&, Arguments& arguments, Json& answer) {
  Preferences& preferences = Service<Preferences>();
  const std::string& key = arguments.Text();
  if (arguments.HasMore()) Store(preferences, key, Json::Parse(arguments.Text(), "JSON"));
  answer.Set("value", ToJson(preferences.Find(key)));
}

const Commands kCommands{{"pref", "KEY [JSON]", Pref}};

}  // namespace
}  // namespace drive
