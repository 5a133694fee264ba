/*
 * Gives each tracked object a slot and that slot's current generation, and takes the slot back in
 * the destructor. Raising the generation there turns older ids stale without finding the handles
 * that hold them.
 */
#include "engine/core/Handle.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
  static Slots* slots = new Slots;
  return *slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // push_back may have moved the array.
    generations_ = slots.generations.data();
  }
  id_ = {slots.free.back(), generations_[slots.free.back()]};
  slots.free.pop_back();
}

Tracked::~Tracked() {
  // A slot whose generations have run out is retired.
  if (++generations_[id_.slot] != 0) TheSlots().free.push_back(id_.slot);
}

void ThrowDeadHandle(const std::type_info& pointerType, bool wasSet) {
  std::string name = TypeName(pointerType);
  // Drops the '*' that ends a pointer type's name.
  name.pop_back();
  throw Error("the {} {}", name, wasSet ? "has been destroyed" : "is not set");
}

}  // namespace engine
