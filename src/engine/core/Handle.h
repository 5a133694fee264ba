#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// Names one life of one slot. The default names nothing.
struct SlotId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const SlotId&) const = default;
};

// Something that handles can refer to. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  SlotId Id() const { return id_; }
  static bool IsAlive(SlotId id) { return id.generation != 0 && generations_[id.slot] == id.generation; }

 private:
  // A plain pointer, never freed, so that handles in statics work for the whole life of the process.
  static inline std::uint32_t* generations_ = nullptr;

  SlotId id_;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType, bool wasSet);

// A reference that knows when its target is gone, without touching it. Using a dead or empty handle throws.
// T may also be a role: an interface that a tracked thing implements.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* target) : target_(target), id_(target ? IdOf(*target) : SlotId{}) {}
  template <std::derived_from<T> U>
  Handle(U& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : target_(other.Get()), id_(other.Id()) {}

  // The target, or null when it is gone.
  T* Get() const { return Tracked::IsAlive(id_) ? target_ : nullptr; }
  explicit operator bool() const { return Tracked::IsAlive(id_); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowDeadHandle(typeid(T*), id_.generation != 0);
    return target_;
  }

  SlotId Id() const { return id_; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }

 private:
  template <class U>
  static SlotId IdOf(const U& target) {
    if constexpr (std::derived_from<U, Tracked>) {
      return target.Id();
    } else {
      return dynamic_cast<const Tracked&>(target).Id();
    }
  }

  T* target_ = nullptr;
  SlotId id_;
};

}  // namespace engine
