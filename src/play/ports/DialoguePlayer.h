#pragma once

// The role of the component, on the display's object, that plays the dialogue before a song.
class DialoguePlayer {
 public:
  enum class Script { Classic, Story, NarratedStory };

  // Every dialogue ends by posting `LoginNote`.
  virtual void Begin(Script script) = 0;

 protected:
  ~DialoguePlayer() = default;
};
