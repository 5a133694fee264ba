#pragma once

#include <array>

#include "foundation/records/NoteData.h"
#include "services/Engine.h"

// Answers each judgement with its word, and silences the vocals from a miss until the next hit.
class TextEffect : public Component {
 public:
  static void Describe(Schema<TextEffect>& schema);

 private:
  void Awake() override;

  void Show(const Template& word) const;
  void ShowError(int lane) const;

  Ref<Template> Miss;
  Ref<Template> Cool;
  Ref<Template> Perfect;
  Ref<Template> Shit;  // A ghost tap.
  Ref<Template> error;
  std::vector<Handle<Object>> rec;  // Words appear at the first.
  std::array<Handle<Object>, kLanes> tutorial;
};
