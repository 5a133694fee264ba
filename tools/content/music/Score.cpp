/*
 * Turns the JSON of a score into timed notes, sung notes and events. The arranger lays the shared
 * instruments under the score's own changes, then adds the sections one after another, each with
 * its band patterns, played melodies, sung melodies and events. While a section is added, its
 * tonic, length and chords are held as state, and the beats so far are its offset. Everything is
 * sorted by time at the end, since each part is written separately.
 */
#include "content/music/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/music/Pattern.h"

namespace content {
namespace {

using namespace engine;

constexpr double kLongestSeconds = 600;
constexpr std::string_view kSectionMembers[] = {"bars",  "chords", "groove", "band",      "sing", "play",
                                                "crash", "fill",   "events", "transpose", "like"};
constexpr std::string_view kScoreMembers[] = {"tempo",   "key",         "mode", "swing", "singers",
                                              "phrases", "instruments", "tail", "loop",  "loudness",
                                              "song",    "sections",    "order"};

// Returns a copy, because `usual` is gone once the call ends.
Json MemberOr(const Json& object, std::string_view key, Json usual) {
  const Json* member = object.Find(key);
  return member ? *member : usual;
}

bool Flag(const Json& object, std::string_view key) { return MemberOr(object, key, false).Bool(); }

Json::Object MembersOf(const Json& object, std::string_view key) {
  return MemberOr(object, key, Json::Object{}).Members();
}

double NumberIn(const Json& object, std::string_view key, double usual, double least, double most) {
  const Json* member = object.Find(key);
  // The usual value is not checked against the range, so it can stand for "not given": "drum" and
  // "bars" both fall back to a 0 that cannot be written.
  if (!member) return usual;
  if (member->Number() < least || member->Number() > most)
    member->Fail(fmt::format("\"{}\" is from {} to {}", key, least, most));
  return member->Number();
}

// Returns a reference into `table`, which must outlive its use. `place` is the text that used the
// name, so that is where the mistake is reported.
const Json& Named(const Json& table, const std::string& name, std::string_view kind, const Json& place) {
  const Json* found = table.Find(name);
  if (!found) place.Fail(fmt::format("there is no {} \"{}\"", kind, name));
  return *found;
}

void LayOver(Json& base, const Json::Object& members) {
  // Replaces whole members and does not merge what is inside them.
  for (const auto& [key, value] : members) base.Set(key, value);
}

Score::Instrument ReadInstrument(const Json& json) {
  json.AllowOnly({"program", "drum", "octave", "level", "pan", "reverb", "skip"});
  return {.program = static_cast<int>(NumberIn(json, "program", 0, 0, 127)),
          .drum = static_cast<int>(NumberIn(json, "drum", 0, 1, 127)),
          .octave = static_cast<int>(NumberIn(json, "octave", 4, 0, 8)),
          .level = static_cast<float>(NumberIn(json, "level", 0, -60, 20)),
          .pan = static_cast<float>(NumberIn(json, "pan", 0, -1, 1)),
          .reverb = static_cast<float>(NumberIn(json, "reverb", 0.2, 0, 1)),
          .skip = static_cast<float>(NumberIn(json, "skip", 0, 0, 30000))};
}

Score::Singer ReadSinger(const Json& json) {
  json.AllowOnly({"voice", "side", "alternate", "second", "shadow"});
  const std::string& side = json["side"].String();
  if (side != "player" && side != "opponent") json["side"].Fail("a side is \"player\" or \"opponent\"");
  return {side == "player", Flag(json, "alternate"), Flag(json, "second"), Flag(json, "shadow")};
}

// Lays a score's sections end to end.
class Arranger {
 public:
  Arranger(Job& job, const Json& source)
      : source_(source),
        instruments_(job.ReadJson("music/instruments.json")),
        grooves_(job.ReadJson("music/grooves.json")),
        phrases_(MembersOf(source, "phrases")),
        scale_(MemberOr(source, "mode", "major")),
        key_(ReadKey(MemberOr(source, "key", "C"))),
        swing_(NumberIn(source, "swing", 0, 0, 0.6)) {
    for (const auto& [name, changes] : MembersOf(source, "instruments")) {
      // An instrument that the shared list lacks starts empty, so what the score leaves out falls
      // to the defaults of ReadInstrument.
      if (!instruments_.Find(name)) instruments_.Set(name, Json::Object{});
      LayOver(*instruments_.Find(name), changes.Members());
    }
    // The defaults of Score serve as the usual values here, so they are kept in one place.
    score_.tempo = NumberIn(source, "tempo", score_.tempo, 30, 400);
    score_.tail = NumberIn(source, "tail", score_.tail, 0, 30);
    score_.loudness = static_cast<float>(NumberIn(source, "loudness", score_.loudness, -60, -6));
    score_.loop = Flag(source, "loop");
  }

  Score Arrange() {
    if (const Json* sections = source_.Find("sections")) {
      Allow(source_, kScoreMembers);
      const Json& order = source_["order"];
      for (const std::string& name : RepeatedWordsOf(order))
        AddSection(Resolve(Named(*sections, name, "section", order), 0));
    } else {
      // A score without sections is itself the only section, so it may have the members of both.
      Allow(source_, kScoreMembers, kSectionMembers);
      AddSection(source_);
    }
    if (score_.band.empty() && score_.sung.empty()) source_.Fail("the score has no notes");
    // The sort is stable, so notes that start together stay in the order they were written.
    std::ranges::stable_sort(score_.band, {}, &Score::Note::time);
    std::ranges::stable_sort(score_.sung, {}, &Score::Note::time);
    std::ranges::stable_sort(score_.events, {}, &Score::Event::time);
    // Empties the arranger, which therefore serves for one score only.
    return std::move(score_);
  }

 private:
  static void Allow(const Json& object, const auto&... lists) {
    for (const auto& [key, value] : object.Members()) {
      // A key has to be in at least one of the lists.
      if ((std::ranges::count(lists, key) + ...) == 0) value.Fail(fmt::format("unknown member \"{}\"", key));
    }
  }

  Json Resolve(const Json& section, std::size_t depth) const {
    Allow(section, kSectionMembers);
    const Json* like = section.Find("like");
    if (!like) return section;
    const Json& sections = source_["sections"];
    // A chain that visits no section twice cannot be longer than the number of sections, so a
    // deeper one must run in a circle.
    if (depth > sections.Members().size()) like->Fail("this section is like itself");
    Json whole = Resolve(Named(sections, like->String(), "section", *like), depth + 1);
    // The section's own members win over those it takes from the other: with "like" and
    // "transpose" alone, it is the same music in another key.
    LayOver(whole, section.Members());
    return whole;
  }

  void AddSection(const Json& section) {
    // Tonic and length are set before any part is added, because the notes and patterns below are
    // worked out from them.
    tonic_ = key_ + static_cast<int>(NumberIn(section, "transpose", 0, -24, 24));
    beats_ = LengthOf(section);
    if ((score_.beats + beats_) * score_.SecondsPerBeat() > kLongestSeconds)
      section.Fail("the score is too long");
    AddBand(section);
    for (const auto& [instrument, text] : MembersOf(section, "play")) Play(instrument, text);
    for (const auto& [singer, text] : MembersOf(section, "sing")) Sing(singer, text);
    if (const Json* events = section.Find("events")) {
      for (const Json& event : events->Items()) AddEvent(event);
    }
    // Has to come last: until here it is where this section starts, and every time in the section
    // is counted from it.
    score_.beats += beats_;
  }

  double LengthOf(const Json& section) const {
    // 0 means that no bars were given, since the least that can be written is 0.25.
    const double given = NumberIn(section, "bars", 0, 0.25, 256) * Score::kBeatsPerBar;
    double longest = 0;
    for (const char* kind : {"play", "sing"}) {
      for (const auto& [name, text] : MembersOf(section, kind)) {
        longest = std::max(longest, ReadMelody(text, phrases_).beats);
        // A melody may be shorter than the given bars but not longer, or it would run into the
        // next section. The tolerance lets sums of thirds through.
        if (given > 0 && longest > given + kBeatTolerance)
          text.Fail(fmt::format("{:g} beats do not fit into {:g}", longest, given));
      }
    }
    if (given == 0 && longest == 0) section.Fail("a section needs \"bars\" or a melody");
    return given > 0 ? given : longest;
  }

  void AddBand(const Json& section) {
    Json patterns = Json::Object{};
    if (const Json* names = section.Find("groove")) {
      // Later grooves replace the patterns of earlier ones for the same instrument, and the
      // section's own "band" replaces both.
      for (const std::string& name : WordsOf(*names))
        LayOver(patterns, Named(grooves_, name, "groove", *names).Members());
    }
    LayOver(patterns, MembersOf(section, "band"));
    // Must be read before the patterns are added, since their strokes take their tones from it.
    chords_ = ReadChords(MemberOr(section, "chords", "1"), scale_);
    AddPatterns(patterns, 0, beats_);
    // Four steps fill the one beat, so the crash is struck once, at the very start.
    if (Flag(section, "crash")) AddPatterns(Json::Object{{"crash", "x..."}}, 0, 1);
    if (Flag(section, "fill"))
      AddPatterns(grooves_["fill"], std::max(beats_ - Score::kBeatsPerBar, 0.0), beats_);
  }

  void AddPatterns(const Json& patterns, double from, double to) {
    for (const auto& [name, text] : patterns.Members()) {
      // A null in "band" silences an instrument that a groove brought along.
      if (text.IsNull()) continue;
      const Score::Instrument& instrument = Use(name, text);
      for (const Stroke& stroke : ReadPattern(text, chords_, to - from)) {
        // From the A below its C, which keeps a bass above what small speakers lose.
        const std::vector<int> intervals = instrument.drum ? std::vector{0} : stroke.Keys(tonic_, -3);
        for (const int interval : intervals) {
          score_.band.push_back(NoteAt(from + stroke.beat, stroke.beats, name, interval, text));
          score_.band.back().velocity = stroke.Velocity();
        }
      }
    }
  }

  void Play(const std::string& instrument, const Json& text) {
    for (const Melody::Tone& tone : ReadMelody(text, phrases_).tones)
      score_.band.push_back(NoteOf(tone, instrument, text));
  }

  void Sing(const std::string& name, const Json& text) {
    // Kept in a variable because `singer` refers into it.
    const Json singers = MembersOf(source_, "singers");
    const Json& singer = Named(singers, name, "singer", text);
    const Melody melody = ReadMelody(text, phrases_);
    for (const Melody::Tone& tone : melody.tones) {
      // The note's time includes the swing, while the beat stored beside it is the straight one,
      // counted from the start of the score.
      score_.sung.push_back({NoteOf(tone, singer["voice"].String(), text), ReadSinger(singer),
                             score_.beats + tone.beat, tone.beats, tone.degree, phraseCount_ + tone.phrase,
                             text.Place()});
    }
    // Moves the next text's phrase numbers past these, so no two sung texts share one.
    phraseCount_ += melody.phrases;
  }

  void AddEvent(const Json& event) {
    const auto value = [&](std::size_t index) -> std::string {
      // A value left out becomes an empty text, and one that is no string is passed on as its
      // JSON.
      if (index >= event.Items().size()) return "";
      return event[index].IsString() ? event[index].String() : event[index].Dump();
    };
    if (event.Items().size() > 4 || event[0].Number() < 0)
      event.Fail("expected [beat, name, value 1, value 2]");
    score_.events.push_back(
        {TimeOf(event[0].Number()), event[1].String(), value(2), value(3), event.Place()});
  }

  const Score::Instrument& Use(const std::string& name, const Json& place) {
    // An instrument is read at its first use, so the score ends up with only those it plays, and
    // the others are not checked.
    if (!score_.instruments.contains(name))
      score_.instruments[name] = ReadInstrument(Named(instruments_, name, "instrument", place));
    return score_.instruments[name];
  }

  Score::Note NoteOf(const Melody::Tone& tone, const std::string& instrument, const Json& place) {
    // Semitones are added up here: the tonic with its transposition, the scale degree, then the
    // accidental, which may leave the scale.
    return NoteAt(tone.beat, tone.beats, instrument, tonic_ + scale_.Semitones(tone.degree) + tone.accidental,
                  place);
  }

  // `interval` is in semitones above the instrument's own C.
  Score::Note NoteAt(double beat, double beats, const std::string& name, int interval, const Json& place) {
    const Score::Instrument& instrument = Use(name, place);
    // Octave 4 with interval 0 is 12 * 5 = 60, the MIDI key of middle C.
    const int key = instrument.drum ? instrument.drum : 12 * (instrument.octave + 1) + interval;
    if (key < 0 || key > 127) place.Fail("a note is too high or too low");
    return {
        .time = TimeOf(beat), .length = TimeOf(beat + beats) - TimeOf(beat), .key = key, .instrument = name};
  }

  // Of a beat of the current section.
  double TimeOf(double beat) const {
    const double straight = score_.beats + beat;
    const double part = straight - std::floor(straight);
    // Whole beats stay in place and the middle of a beat moves most: with a swing of 0.2, beat 1.5
    // goes to 1.6 and 1.75 to 1.8. The swing stays below 1, so later beats never overtake earlier
    // ones.
    return (straight + swing_ * std::min(part, 1 - part)) * score_.SecondsPerBeat();
  }

  // Only a reference, so the JSON must outlive the arranger.
  const Json& source_;
  Json instruments_;
  const Json grooves_;
  const Json phrases_;
  const Scale scale_;
  const int key_;
  const double swing_;
  Score score_;
  // Runs on through all sections, unlike the fields below, which each section sets anew.
  int phraseCount_ = 0;

  // Of the current section.
  int tonic_ = 0;
  double beats_ = 0;
  std::vector<Chord> chords_;
};

}  // namespace

Score ReadScore(Job& job, const Json& source) { return Arranger(job, source).Arrange(); }

}  // namespace content
