#pragma once

#include "foundation/tools/SerializableQueue.h"
#include "play/flow/SceneSingleton.h"
#include "play/notes/NoteObj.h"

// The state of the four lanes: which are pressed, and which of the player's notes are in reach.
class GamePlayController : public Component {
 public:
  static inline Handle<GamePlayController> instance;

  // A lane that is none of the four is ignored.
  void AddArrowQue(int lane, NoteObj& note) {
    if (IsLane(lane)) Que[lane].Enqueue(note);
  }
  // Removes that note's own entry, if it has one. Another note may be older: a hold that is still held.
  void DequeArrowQue(int lane, NoteObj& note) {
    if (IsLane(lane)) Que[lane].Remove(note);
  }
  void ClearQueues() {
    for (SerializableQueue<NoteObj>& queue : Que) queue.Clear();
  }

  // Its lane is pressed, and it is the first in reach there.
  bool IsPressedFor(const NoteObj& note) const {
    const int lane = note.Note_Type;
    return IsLane(lane) && pressed[lane] && Que[lane].Count() > 0 && Que[lane].Peek().Get() == &note;
  }

  void SetSinger(bool isSecond) {
    isBF1 = !isSecond;
    isBF2 = isSecond;
  }

  std::array<bool, kLanes> pressed{};
  std::array<SerializableQueue<NoteObj>, kLanes> Que;
  // It is the player's turn, so a press on an empty lane costs.
  bool IsSelfTime = false;
  // Which of the player's characters sang last.
  bool isBF1 = false;
  bool isBF2 = false;

 private:
  void Awake() override { BecomeInstance(instance, *this); }
};
