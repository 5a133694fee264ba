// Lyrics, subtitles and the stage's title.
#include "engine/ui/Label.h"
#include "stage/events/Show.h"

namespace {

// Writes song text into the stage's word objects and switches the title canvas. A line's Label
// sits two levels down, at the first child of its first child, and LabelOf finds it anew for each
// use. Subtitles also share the manager's pendingCall, which holds the hide still to come.
constexpr std::pair<std::string_view, std::string_view> kSpeakerColors[] = {
    {"dad", "BB00FF"},  {"bf", "00E8FF"},   {"boyfriend", "00E8FF"}, {"gf", "FF0076"},
    {"skid", "989898"}, {"pump", "BF5600"}, {"pico", "FF623B"}};

// A speaker's name, or else the code itself.
Color LyricColor(std::string_view value) {
  for (const auto& [speaker, code] : kSpeakerColors) {
    // Recurses once: "bf" becomes "00E8FF", which matches no speaker and so ends as "#00E8FF".
    if (value == speaker) return LyricColor(code);
  }
  return BGManager::HexToColor(fmt::format("#{}", value));
}

Object& FirstChild(const Object& parent) {
  if (parent.Children().empty()) throw Error("\"{}\" has no child", parent.Name());
  return *parent.Children().front();
}

Label& LabelOf(const Actor& line) { return FirstChild(FirstChild(*line.operator->())).Get<Label>(); }

void Sing(const Cue& cue, const Actor& line) {
  // Empty text hides the line, and an empty Value2 keeps its colour.
  line.Show(!cue.Value1().empty());
  LabelOf(line).SetText(cue.Value1());
  if (!cue.Value2().empty()) LabelOf(line).SetColor(LyricColor(cue.Value2()));
}

void Subtitle(const Cue& cue) {
  BGManager& manager = cue.Manager();
  cue.Word().Show();
  // Without this, a 5-second subtitle replaced after 2 seconds would hide its successor 3 seconds
  // later.
  manager.StopRoutine(manager.pendingCall);
  LabelOf(cue.Word()).SetText(cue.Value1());
  manager.pendingCall = cue.After(cue.Number2(), [cue] { cue.Word().Hide(); });
}

void ClearLyrics(const Cue& cue) {
  for (const char* line : {"Word", "Word2"}) {
    if (cue.Has(line)) cue.Child(line).Hide();
  }
}

const Show kShow{
    {"Lyrics", [](const Cue& cue) { Sing(cue, cue.Word()); }},
    {"Second Lyric Line", [](const Cue& cue) { Sing(cue, cue.Word2()); }},
    {"Subtitle", Subtitle},
    {"subtitules2", Subtitle},
    {"Clear Lyrics", ClearLyrics},
    {"Fade Lyrics", ClearLyrics},
    {"title_show", [](const Cue& cue) { cue.StageCanvas().Show(); }},
    {"title_hide", [](const Cue& cue) { cue.StageCanvas().Hide(); }},
};

}  // namespace
