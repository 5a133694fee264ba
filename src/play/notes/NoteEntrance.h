#pragma once

#include "foundation/records/SongData.h"
#include "play/notes/NoteObj.h"

// Spawns the chart's notes a little before they are due, one a frame, each placed to reach its receptor on
// time.
class NoteEntrance : public Component {
 public:
  static inline Handle<NoteEntrance> Instance;

  static void Describe(Schema<NoteEntrance>& schema);

  // The scale of the body of a hold of so many milliseconds.
  static float NoteBodyLenth(float Continued);
  // Hides every panel and starts the countdown.
  void CheckNoteLogin();

 private:
  void Awake() override;
  // After the container has moved in this frame.
  void LateUpdate() override;

  void FixedCreat();
  void Spawn(const NoteData& data);
  NoteObj::Look LookOf(const NoteData& note) const;
  static void ChangeSelfNote(const NoteData& note, NoteObj::Look& look);

  std::array<Handle<Object>, kLanes> NoteBtnPos;
  std::array<Ref<Template>, kLanes> Note;
  Handle<Object> BigBox;
  // The opponent's four heads, end and body; the player's four heads; then a body and an end for each lane.
  std::vector<Ref<Sprite>> sprites;
  // The same without the opponent's six.
  std::vector<Ref<Sprite>> Pixelsprites;
  std::array<Ref<Sprite>, 2> tutortap;  // The player's, the opponent's.

  SongRef chart_;
  std::size_t index = 0;  // Of the next note.
};
