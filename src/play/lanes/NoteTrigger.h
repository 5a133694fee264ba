#pragma once

#include "engine/motion/triggers/BoxTrigger.h"
#include "play/notes/NoteObj.h"

// The hit zone over the receptors. A player's note is in reach while its head is inside, and missed when that
// leaves unhit. What enters also tells the stage camera who sings.
class NoteTrigger : public Component, public TriggerListener {
 private:
  void Awake() override;
  void OnTriggerEnter(BoxTrigger& other) override;
  void OnTriggerExit(BoxTrigger& other) override;

  void FocusOnPlayer(const NoteObj& note);
  static void BgMask(int lane);
  void EndPhrase(const NoteObj& note, std::string_view part);

  double forgivingUntil_ = 0;
};
