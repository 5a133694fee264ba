#pragma once

#include "engine/motion/triggers/BoxTrigger.h"
#include "foundation/tools/SerializableQueue.h"
#include "play/notes/NoteObj.h"

// A zone that, in the first run's tutorial, keeps the companion's notes that are about to play: a press on
// their lane is a mistake to point out.
class Tutorial : public Component, public TriggerListener {
 public:
  // These ignore a lane that is none of the four.
  static void AddArrowQue(int type, NoteObj& note) {
    if (IsLane(type)) queues_[type].Enqueue(note);
  }
  // Nothing for an empty queue.
  static void DequeArrowQue(int type) {
    if (IsWaitingOn(type)) queues_[type].Dequeue();
  }
  static bool IsWaitingOn(int lane) { return IsLane(lane) && queues_[lane].Count() > 0; }

 private:
  // Every song start loads the scene afresh, and a restarted tutorial must not wait on the notes of the last.
  void Awake() override { queues_ = {}; }

  void OnTriggerEnter(BoxTrigger& other) override {
    auto* note = other.Owner().FindInParents<NoteObj>();
    if (note && note->IsTaught() && !note->Note_Who && other.Owner().Name() == "Head")
      AddArrowQue(note->Note_Type, *note);
  }

  static inline std::array<SerializableQueue<NoteObj>, kLanes> queues_;
};
