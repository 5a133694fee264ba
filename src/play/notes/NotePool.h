#pragma once

#include "play/flow/SceneSingleton.h"
#include "play/notes/Pool.h"

class NoteObj;

// The pool of note objects.
class NotePool : public PoolSet {
 public:
  static inline Handle<NotePool> instance;

  NotePool() : PoolSet(40) {}

  Object& Release(const Template& prefab) {
    Object& note = Take(prefab);
    note.SetActive(true);
    return note;
  }
  void ReturnPool(Object& note) { Return(note); }

  // The notes in play, in play order.
  std::vector<Handle<NoteObj>> NoteBag;

 private:
  void Awake() override { BecomeInstance(instance, *this); }
};
