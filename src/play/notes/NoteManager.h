#pragma once

#include "play/notes/NoteObj.h"

// Turns each of the player's misses into a flag for the character to show.
class NoteManager : public Component {
  void Awake() override {
    NoteBus::AddListener(GameSceneEvent::NoteMiss, this, [](const NoteObj& note) {
      if (note.Note_Who) NoteObj::IsMiss[note.Note_Type] = true;
    });
  }
};
