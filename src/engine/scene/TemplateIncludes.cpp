/*
 * Expands the includes of a template in its JSON, before any object is made from it. The Resolver
 * works from the inside out: a node's children first, then the template it includes, with that
 * one's own includes. Onto this base go the node's own values and then its overrides, and the
 * result takes the node's place.
 */
#include "engine/scene/TemplateIncludes.h"

#include <algorithm>

#include "engine/scene/Template.h"

namespace engine {
namespace {

// Templates may come from a download, so neither a circle nor a doubling of includes may run away.
constexpr int kMostDepth = 64;
// Depth alone would not stop doubling: if each template includes the next one twice, 15 levels
// make 2^15 = 32,768 copies at a depth of only about 30.
constexpr int kMostNodes = 20'000;

void Remove(Json& object, std::string_view key) {
  std::erase_if(object.Members(), [&](const Json::Member& member) { return member.first == key; });
}

// For "Body/Arm" this finds "Body" and searches for "Arm" in it. Among children of the same name
// the first is taken, and the search does not come back to try the others.
Json& Descendant(Json& node, std::string_view path, const Json& place) {
  const std::size_t slash = path.find('/');
  const Json wanted = path.substr(0, slash);
  if (Json* children = node.Find("children")) {
    for (Json& child : children->Items()) {
      const Json* name = child.Find("name");
      if (!name || *name != wanted) continue;
      return slash == path.npos ? child : Descendant(child, path.substr(slash + 1), place);
    }
  }
  place.Fail(fmt::format("the included template has no child \"{}\"", wanted.String()));
}

void RemoveDescendant(Json& node, std::string_view path, const Json& place) {
  const Json* child = &Descendant(node, path, place);
  const std::size_t slash = path.rfind('/');
  Json& parent = slash == path.npos ? node : Descendant(node, path.substr(0, slash), place);
  Json::Array& children = parent.Find("children")->Items();
  // Erased by position, so another child of the same name stays.
  children.erase(children.begin() + (child - children.data()));
}

// Null removes a component. Two field sets merge: {"x": 1, "y": 2} under {"y": 3} gives x 1 and y
// 3. If either side is a list, the new value replaces the old one whole.
void OverlayComponents(Json& base, const Json& components) {
  for (const auto& [type, fields] : components.Members()) {
    Json* known = base.Find(type);
    if (fields.IsNull()) {
      Remove(base, type);
    } else if (known && known->IsObject() && fields.IsObject()) {
      for (const auto& [field, value] : fields.Members()) known->Set(field, value);
    } else {
      base.Set(type, fields);
    }
  }
}

// Components merge field by field, children are added, and anything else is replaced.
void Overlay(Json& base, const Json& node) {
  for (const auto& [key, value] : node.Members()) {
    // These two are instructions to the Resolver; the Copier would refuse them in a finished tree.
    if (key == "include" || key == "overrides") continue;
    Json* known = base.Find(key);
    if (known && key == "components") {
      OverlayComponents(*known, value);
    } else if (known && key == "children") {
      for (const Json& child : value.Items()) known->Push(child);
    } else {
      base.Set(key, value);
    }
  }
}

class Resolver {
 public:
  explicit Resolver(std::span<AssetSource* const> sources) : sources_(sources) {}

  // The depth grows with each child and each include, so a template that includes itself fails at
  // depth 65. The node count runs on through the whole tree, and an including node counts in
  // addition to its base.
  void Resolve(Json& node, int depth) {
    if (depth > kMostDepth) node.Fail("the template is nested too deeply, or includes itself");
    if (++nodes_ > kMostNodes) node.Fail("the template has too many objects");
    if (Json* children = node.Find("children")) {
      for (Json& child : children->Items()) Resolve(child, depth + 1);
    }
    const Json* include = node.Find("include");
    if (!include) return;

    Json base = Read(*include);
    // Resolved before anything is laid on top, so override paths can reach objects that come from
    // nested includes.
    Resolve(base, depth + 1);
    Overlay(base, node);
    if (Json* overrides = node.Find("overrides")) {
      for (auto& [path, changes] : overrides->Members()) {
        if (changes.IsNull()) {
          RemoveDescendant(base, path, changes);
          continue;
        }
        if (changes.Find("include")) changes.Fail("an override cannot include a template");
        // The changes count at the depth where they land: for "Body/Arm", with one slash, that is
        // depth + 2.
        Resolve(changes, depth + 1 + static_cast<int>(std::ranges::count(path, '/')));
        Overlay(Descendant(base, path, changes), changes);
      }
    }
    // Has to come last, since `include` and the overrides live inside the node that is overwritten
    // here.
    node = std::move(base);
  }

 private:
  // Parses the text anew for each include, so overrides change only this one copy.
  Json Read(const Json& name) const {
    for (const AssetSource* source : sources_) {
      if (const auto path = source->Locate(name.String(), Template::kExtensions)) {
        return Json::Parse(source->Read(*path), source->Describe(*path));
      }
    }
    name.Fail(fmt::format("there is no template \"{}\"", name.String()));
  }

  std::span<AssetSource* const> sources_;
  int nodes_ = 0;
};

}  // namespace

void ResolveIncludes(Json& root, std::span<AssetSource* const> sources) {
  Resolver(sources).Resolve(root, 0);
}

}  // namespace engine
