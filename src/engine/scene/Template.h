#pragma once

#include <string_view>

#include "engine/io/Asset.h"
#include "engine/io/Json.h"

namespace engine {

class AssetSource;
class Object;

// A tree of objects and components, read from JSON, that can be copied into the world. The format is
// described in docs/templates.md.
class Template : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".json"};
  static Ref<Template> Decode(AssetSource& source, const std::string& path);

  // Resolves the includes. Names are looked up in `source`, then in the built-in resources.
  Template(Json root, AssetSource& source, std::string name = {});

  // The name of the root object: its own, or else the file's.
  const std::string& ObjectName() const;

  // Makes a copy, named after the template with "(Clone)" appended; its components wake before this
  // returns. A mistake in the template throws, naming the place, and leaves nothing behind.
  Object& Instantiate(Object* parent = nullptr) const;
  // The same, but the copy is inactive and nothing in it has woken.
  Object& InstantiateAsleep(Object* parent = nullptr) const;

 private:
  void OnUnload() override { root_ = Json::Object{}; }

  Json root_;
  std::weak_ptr<AssetSource> source_;
};

}  // namespace engine
