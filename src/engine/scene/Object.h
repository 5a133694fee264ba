#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

// A named node of the scene's tree, carrying components. The world owns it; keep a Handle to it.
//
// Look-ups come in pairs: Find... answers null when there is nothing, the other form throws.
class Object final : public Tracked, public Transform {
 public:
  enum class Keep { Local, World };

  // A new, empty, active object: the last child of `parent`, or a root.
  static Object& Create(std::string name, Object* parent = nullptr);
  // The first active object that has this name, or that ends this path; null when there is none.
  static Object* FindActive(std::string_view path);

  ~Object() override;

  const std::string& Name() const { return name_; }
  // The names from its root down, joined by "/".
  std::string Path() const;

  // Cameras choose what they draw by layer, 0 to 31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Active, like all its parents, and not awaiting destruction.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);

  // Stops it and its children at once, and removes them at the end of the frame.
  void Destroy();
  // It, or one of its parents, awaits destruction.
  bool IsDoomed() const { return !active_ && (doomed_ || (parent_ && parent_->IsDoomed())); }
  // Lets its root, with everything below, survive scene loads.
  void KeepAcrossScenes();

  Object* Parent() const { return parent_; }
  // Becomes the last child of `parent`, or a root.
  void SetParent(Object* parent, Keep keep = Keep::Local);
  bool IsWithin(const Object& ancestor) const;

  // Valid until the children change.
  std::span<Object* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const;
  // By name or by a path such as "Canvas/Title" or "../Mask", active or not.
  Object* FindChild(std::string_view path) const;
  Object& Child(std::string_view path) const;

  void SetSiblingIndex(int index);
  void MakeFirstSibling() { SetSiblingIndex(0); }
  void MakeLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

  // Adds a component, which wakes at once when the object is active.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Adopt(std::unique_ptr<Component> component);
  // Adds several, so that each finds the others when it is attached.
  void AdoptAll(std::span<std::unique_ptr<Component>> components);
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  // The first component that is a T: a class, or a role that components implement.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    return Require(Find<T>(), "on");
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }

  // These begin with the object itself, and do not mind whether an object is active.
  template <class T>
  T* FindInParents() const {
    if (T* found = Find<T>()) return found;
    return parent_ ? parent_->FindInParents<T>() : nullptr;
  }
  template <class T>
  T& GetInParents() const {
    return Require(FindInParents<T>(), "on or above");
  }
  template <class T>
  T* FindInChildren() const {
    T* found = Find<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->FindInChildren<T>();
    }
    return found;
  }
  template <class T>
  T& GetInChildren() const {
    return Require(FindInChildren<T>(), "on or below");
  }

  // Calls `visit` with this object and all below it, parents first. It must leave the tree as it is.
  template <class Visit>
  void ForEach(const Visit& visit) {
    visit(*this);
    for (Object* child : children_) child->ForEach(visit);
  }

 private:
  friend class Scenes;
  friend class World;

  explicit Object(std::string name) : name_(std::move(name)) {}

  template <class T>
  T& Require(T* found, std::string_view where) const {
    if (!found) ThrowMissing(typeid(T), where);
    return *found;
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view where) const;

  std::vector<Object*>& Siblings() const;
  // Brings the active state of this branch up to date, then lets the components that it concerns react.
  void Refresh();
  void RefreshFlags(std::vector<Component*>& changed);
  // Makes roots of an inactive root's children, all at once, and destroys what is left.
  void Dissolve();

  std::string name_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace engine
