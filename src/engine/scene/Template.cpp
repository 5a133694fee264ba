/*
 * Turns template JSON into objects in the world. The constructor resolves the includes once, so
 * each copy works from a finished tree. InstantiateAsleep lets a Copier build all objects and
 * components below an inactive root and only then read the fields; Instantiate does the same and
 * then wakes the root if the template wants it active.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Registry.h"
#include "engine/scene/TemplateIncludes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Makes one copy. The whole tree stands before any field is read, so a field can refer to any of it.
class Copier {
 public:
  // Handles the node's own values and components, then its children, depth first. The root's
  // "active" is left to Instantiate; a child's is applied before its components exist.
  void Build(const Json& node, Object& object) {
    node.AllowOnly({"name", "active", "layer", "position", "rotation", "scale", "components", "children"});
    Place(node, object);
    if (const Json* components = node.Find("components")) AddComponents(object, *components);
    if (const Json* children = node.Find("children")) {
      for (const Json& childNode : children->Items()) {
        Object& child = Object::Create(childNode["name"].String(), &object);
        if (const Json* active = childNode.Find("active")) child.SetActive(active->Bool());
        Build(childNode, child);
      }
    }
  }

  // Runs once, after Build. The entries point into the template's JSON, which has to stay in place
  // until then.
  void ReadFields(Object& root, std::span<AssetSource* const> sources) const {
    for (const auto& [component, type, fields] : pending_) {
      type->Read(*component, *fields, {component->Owner(), root, sources});
    }
  }

 private:
  struct Pending {
    Component* component;
    const ComponentClass* type;
    const Json* fields;
  };

  static void Place(const Json& node, Object& object) {
    if (const Json* layer = node.Find("layer")) {
      if (layer->Int() < 0 || layer->Int() > 31) layer->Fail("a layer is between 0 and 31");
      object.SetLayer(layer->Int());
    }
    if (const Json* position = node.Find("position")) object.SetLocalPosition(ReadVec3(*position));
    if (const Json* turn = node.Find("rotation")) {
      // A single number turns about z: 90 becomes (0, 0, 90).
      object.SetLocalRotation(turn->IsNumber() ? Vec3(0, 0, turn->Float()) : ReadVec3(*turn));
    }
    if (const Json* scale = node.Find("scale")) {
      object.SetLocalScale(scale->IsNumber() ? Vec3(scale->Float()) : ReadVec3(*scale, 1));
    }
  }

  // A list of field sets stands for several components of one class.
  void AddComponents(Object& object, const Json& components) {
    // Owns the components until the object adopts them all together, so a mistake halfway frees
    // those already made.
    std::vector<std::unique_ptr<Component>> made;
    for (const auto& [className, fields] : components.Members()) {
      const ComponentClass& type = Service<Registry>().Named(className, fields);
      // A single field set is treated as a list of one; an empty list makes no component.
      for (const Json& one : fields.IsArray() ? std::span(fields.Items()) : std::span(&fields, 1)) {
        pending_.push_back({made.emplace_back(type.create()).get(), &type, &one});
      }
    }
    object.AdoptAll(made);
  }

  std::vector<Pending> pending_;
};

}  // namespace

Ref<Template> Template::Decode(AssetSource& source, const std::string& path) {
  return std::make_shared<Template>(Json::Parse(source.Read(path), source.Describe(path)), source);
}

Template::Template(Json root, AssetSource& source, std::string name)
    : Asset(std::move(name)), root_(std::move(root)), source_(source.weak_from_this()) {
  ResolveIncludes(root_, SourcesFor(&source));
}

const std::string& Template::ObjectName() const {
  const Json* name = root_.Find("name");
  return name ? name->String() : Name();
}

Object& Template::InstantiateAsleep(Object* parent) const {
  // Held for the whole copy, so the source cannot vanish while fields are read. It is null if the
  // source is already gone.
  const std::shared_ptr<AssetSource> source = source_.lock();
  Object& root = Object::Create(ObjectName() + "(Clone)", parent);
  // Must come before Build, or components would join an active object and could wake without their
  // fields.
  root.SetActive(false);
  try {
    Copier copier;
    copier.Build(root_, root);
    copier.ReadFields(root, SourcesFor(source.get()));
  } catch (...) {
    // Destroyed objects are freed later by the world, so the half-built copy leaves its parent
    // right away.
    root.SetParent(nullptr);
    root.Destroy();
    throw;
  }
  return root;
}

Object& Template::Instantiate(Object* parent) const {
  const Json* active = root_.Find("active");
  // Read before anything is built, so a wrong value here throws with nothing to clean up.
  const bool wake = !active || active->Bool();
  Object& root = InstantiateAsleep(parent);
  root.SetActive(wake);
  return root;
}

}  // namespace engine
