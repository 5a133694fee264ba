/*
 * Keeps the tree of objects and the active state that flows down it. An object is active when its
 * own switch is on, it is not doomed and its parent is active; SetActive and SetParent change one
 * of these and then call Refresh, which updates the flags of the branch and lets the components
 * concerned catch up through Sync. Siblings() gives the list that holds an object, its parent's
 * children or the world's roots, so it depends on parent_ at the moment of the call. Destroy only
 * marks, queues and silences the branch.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Object* FindActiveAmong(std::span<Object* const> objects, std::string_view name, std::string_view rest) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    Object* found = object->Name() == name ? object->FindChild(rest) : nullptr;
    // A namesake that does not lead to an active object does not end the search: its own children
    // are tried next, then its siblings.
    if (!found || !found->IsActive()) found = FindActiveAmong(object->Children(), name, rest);
    if (found) return found;
  }
  return nullptr;
}

// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Object& object = *new Object(std::move(name));
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  object.Attach(parent, false);
  object.layer_ = parent ? parent->layer_ : 0;
  object.Refresh();
  return object;
}

Object* Object::FindActive(std::string_view path) {
  const auto [name, rest] = SplitPath(path);
  return FindActiveAmong(World::Current().Roots(), name, rest);
}

Object::~Object() {
  // The list is emptied first, so that nothing run by a child's destruction can reach a deleted
  // sibling through it.
  for (Object* child : std::exchange(children_, {})) delete child;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw Error("layer {} is not between 0 and 31", layer);
  layer_ = layer;
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Refresh();
}

void Object::Destroy() {
  if (std::exchange(doomed_, true)) return;
  World::Current().doomed_.emplace_back(this);
  // The components hear of it at the end of the frame; only their routines end now.
  std::vector<Component*> changed;
  // An object that was already inactive changes no flag, so the list stays empty.
  RefreshFlags(changed);
  for (Component* component : changed) component->StopAllRoutines();
}

void Object::KeepAcrossScenes() {
  if (parent_) return parent_->KeepAcrossScenes();
  kept_ = true;
}

void Object::SetParent(Object* parent, Keep keep) {
  // IsWithin counts the object itself, so this also refuses an object as its own parent, before
  // anything has changed.
  if (parent && parent->IsWithin(*this)) throw Error("{} cannot be put below itself", Path());
  // Must come before parent_ changes, since Siblings() would then name the new list and the old
  // one would keep the object.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  Attach(parent, keep == Keep::World);
  const Vec3 position = LocalPosition();
  // Goes by index because a callback may add components, which can move the vector's storage.
  for (std::size_t index = 0; index < components_.size(); ++index) {
    Component& component = *components_[index];
    Guard(&component, "OnParentChanged", [&] { component.OnParentChanged(); });
  }
  // A component that places the object, such as a rectangle, may have moved it.
  if (keep == Keep::World) SetLocalPosition(position);
  Refresh();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("{} has no child number {}", Path(), index);
  return *children_[index];
}

Object* Object::FindChild(std::string_view path) const {
  if (path.empty()) return const_cast<Object*>(this);
  const auto [name, rest] = SplitPath(path);
  if (name == ".") return FindChild(rest);
  if (name == "..") return parent_ ? parent_->FindChild(rest) : nullptr;
  // Only the first child of that name is followed; a later namesake is not tried, even when the
  // rest of the path fails here.
  const auto child = std::ranges::find(children_, name, &Object::name_);
  return child == children_.end() ? nullptr : (*child)->FindChild(rest);
}

Object& Object::Child(std::string_view path) const {
  if (Object* child = FindChild(path)) return *child;
  throw Error("{} has no child \"{}\"", Path(), path);
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // Clamped after the removal: of three siblings two remain, so MakeLastSibling's index of 3
  // becomes 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  Component& added = *component;
  AdoptAll({&component, 1});
  return added;
}

void Object::AdoptAll(std::span<std::unique_ptr<Component>> components) {
  // The range is fixed here, because a callback may add more components, and those go through a
  // call of their own. Three passes keep the order: all have their owner before any is attached,
  // and all are attached before any wakes.
  const std::size_t first = components_.size(), end = first + components.size();
  for (auto& component : components) components_.emplace_back(std::move(component))->owner_ = this;
  for (std::size_t index = first; index < end; ++index) components_[index]->OnAttached();
  for (std::size_t index = first; index < end; ++index) components_[index]->Sync();
}

void Object::ThrowMissing(const std::type_info& type, std::string_view where) const {
  throw Error("there is no {} {} {}", TypeName(type), where, Path());
}

std::vector<Object*>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::Current().roots_;
}

void Object::Refresh() {
  // A component may change the tree in turn, so the list is made first. Nested calls share one stack, and
  // nothing on it is freed before the end of the frame.
  std::vector<Component*>& changed = World::Current().changing_;
  const std::size_t first = changed.size();
  RefreshFlags(changed);
  // Not during the walk: ending a routine destroys its variables, which may change the tree too.
  if (!active_) {
    for (std::size_t index = first; index < changed.size(); ++index) changed[index]->StopAllRoutines();
  }
  // Nested calls add above this part and cut back to their own start, so the entries from `first`
  // on stay in place, though the storage may move.
  for (std::size_t index = first; index < changed.size(); ++index) changed[index]->Sync();
  changed.resize(first);
}

void Object::RefreshFlags(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !doomed_ && (!parent_ || parent_->active_);
  // Children depend on this object only through active_, so when it stays the same nothing below
  // needs a visit.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Object* child : children_) child->RefreshFlags(changed);
}

void Object::Dissolve() {
  std::vector<Component*> waking;
  for (Object* child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    child->Siblings().push_back(child);
    child->Attach(nullptr, false);
    // Every child's flags are settled before any component wakes below, so a waking component
    // finds the other new roots already active.
    child->RefreshFlags(waking);
  }
  Destroy();
  for (Component* component : waking) component->Sync();
}

}  // namespace engine
