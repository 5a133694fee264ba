/*
 * Walks a chart's sections and rows once, while a SectionRules value switches what differs between
 * the readers. A row is either a stage event or a note. A note gets its side and lane from Place,
 * must pass Admit, and is then refined by its own kind and by its section's flags before it goes
 * to the shared tables. A reader serves a single chart, because Read moves the result out.
 */
#include "play/charts/SectionReader.h"

#include <algorithm>

#include "foundation/records/SongSet.h"
#include "play/charts/LooseJson.h"

using namespace engine;

namespace {

using Lanes = SectionRules::Lanes;
using Repeats = SectionRules::Repeats;
using TimeZero = SectionRules::TimeZero;

constexpr float kDelayedStartMs = 100;
constexpr int kFirstSongWithOwnEvents = 1171;
constexpr int kCrowdedSong = 1034;
constexpr std::size_t kCrowdedRows = 11;
constexpr int kSongWithoutGfSections = 1126;
// "GF Sing" means that both opponents sing.
constexpr SongSet kTogetherSongs{1192, 1194};

// Tells a missing or null flag from a false one, so that a caller can keep what it had.
std::optional<bool> Flag(const Json& section, std::string_view key) {
  const Json* value = section.Find(key);
  return value && !value->IsNull() ? std::optional(value->Bool()) : std::nullopt;
}

// Sets the note's side and lane. False when the lane yields no note.
bool Place(NoteData& note, int lane, Lanes lanes) {
  const bool low = lane < kLanes;
  note.Note_Type = low ? lane : lane - kLanes;
  switch (lanes) {
    // In the player's section, lane 5 gives the opponent's lane 1; in the opponent's section it
    // gives the player's lane 1.
    case Lanes::TurnFirst: note.Note_Who = low == note.mustHitSection; return true;
    case Lanes::TurnOnly: note.Note_Who = note.mustHitSection; return low;
    case Lanes::PlayerFirst: note.Note_Who = low; return true;
    case Lanes::OpponentFirst: note.Note_Who = !low; return true;
    case Lanes::FourSingers: break;
  }
  // Lane 9 gives singer 2 and lane 1, an alternate pose of the opponent. Lane 13 gives singer 3
  // and lane 1, on the player's side. From lane 16 on there is no singer, and the row is dropped.
  const int singer = low ? 0 : lane / kLanes;
  note.Note_Type = lane - singer * kLanes;
  note.Note_Altanmi = singer == 2;
  note.SceondBfNote = singer == 3;
  note.Note_Who = low || note.SceondBfNote;
  return singer <= 3;
}

// The one walk over sections and rows that all seven readers share.
class SectionReader {
 public:
  SectionReader(const SectionRules& rules, const SongData& row, bool hasEventsFile, NoteTables& notes)
      : rules_(rules), id_(row.Id()), notes_(notes) {
    // The list is set, though still empty, only when neither an events file nor the chart's own
    // list supplies the events. While it is unset, CollectEvent drops what it gets.
    if (rules.modern && !hasEventsFile && !HasChartEvents(row) && id_ >= kFirstSongWithOwnEvents) {
      chart_.events.emplace();
    }
  }

  Chart Read(const Json& song) && {
    if (rules_.readsSpeed) chart_.record.Speed = FloatOf(song["speed"]);
    if (rules_.modern) chart_.record.SongBPM = FloatOf(song["bpm"]);
    chart_.record.SongName = TextOf(song["song"]);

    const Json::Array& sections = song["notes"].Items();
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const Json* next = i + 1 < sections.size() ? &sections[i + 1] : nullptr;
      ReadSection({sections[i], sections[i]["sectionNotes"].Items(), static_cast<int>(i), next});
    }
    return std::move(chart_);
  }

 private:
  struct Section {
    const Json& fields;
    const Json::Array& rows;
    int index;
    const Json* next;
  };

  void ReadSection(const Section& section) {
    // Sections without rows are listed too, so that a place in the list is always the section's
    // number.
    if (rules_.modern) chart_.sections.push_back({.isBpmNull = section.rows.empty()});
    for (const Json& row : section.rows) {
      // Under these rules even a length written as the text "100" makes the row an event.
      if (rules_.eventRows && row[2].IsString()) {
        CollectEvent(row);
      } else {
        ReadNote(row, section);
      }
    }
  }

  void CollectEvent(const Json& row) {
    // ReadEventRow reads as far as the fifth element, so shorter rows are left out.
    if (chart_.events && id_ >= kFirstSongWithEventRows && row.Items().size() >= 5) {
      chart_.events->push_back(ReadEventRow(row));
    }
  }

  void ReadNote(const Json& row, const Section& section) {
    NoteData note;
    note.Note_Reach = FloatOf(row[0]);
    // This drops negative times as well, whereas Delay moves only an exact 0 and lets negative
    // ones pass.
    if (rules_.timeZero == TimeZero::DropWithEarlier && note.Note_Reach <= 0) return;
    if (rules_.timeZero == TimeZero::Delay && note.Note_Reach == 0) note.Note_Reach = kDelayedStartMs;
    note.mustHitSection = rules_.readsTurn && section.fields["mustHitSection"].Bool();
    // Place must come first, because Admit needs the side it sets. A row without a lane must not
    // record its time either, or a later good row at that time would count as a duplicate. Admit
    // gets the time as written, before any delay.
    if (!Place(note, IntOf(row[1]), rules_.lanes) || !Admit(row[0], note.Note_Who)) return;

    const float hold = FloatOf(row[2]);
    // A length of up to 150 ms counts as a tap and leaves `Note_Continued` at its default, unless
    // the rules keep the player's lengths as they are.
    if (hold > kLongestTapMs || (rules_.rawPlayerHolds && note.Note_Who)) note.Note_Continued = hold;
    // The last row is told by its address, as in EndsTurn, so `row` must refer into the section's
    // array and not to a copy.
    note.End_Note = &row == &section.rows.back() || EndsTurn(row, section);
    if (rules_.modern && row.Items().size() > 3) ApplyKind(note, TextOf(row[3]));
    ApplySection(note, section);
    notes_.Store(std::move(note));
  }

  // Records the row's time. False when the row is a duplicate.
  bool Admit(const Json& time, bool player) {
    if (rules_.repeats == Repeats::DropOnSameSide) return notes_.TimesOf(player).Add(time);
    // Both sides share one set here, so a time met on one side also blocks the other.
    if (rules_.repeats == Repeats::DropOnEitherSide) return notes_.ReachDic.Add(time);
    if (!player) {
      notes_.ReachDic.Add(time);
    } else if (notes_.ReachDic.Has(time)) {
      // Under this rule the set holds only opponent times, and a recorded time means that its note
      // was stored, so the list is not empty.
      notes_.ArrayOtherReachDic.back().Note_Overlap = true;
    }
    return true;
  }

  // Only a dropped row follows this one, and then the other side sings.
  bool EndsTurn(const Json& row, const Section& section) const {
    // If a section ends with lanes 2 and 6, the 6 is dropped and the 2 is its last real note. It
    // ends the turn when the next section belongs to the other side. A next section without the
    // flag equals neither side and so ends none.
    if (rules_.lanes != Lanes::TurnOnly || !section.next || &row + 1 != &section.rows.back()) return false;
    return IntOf(section.rows.back()[1]) >= kLanes &&
           Flag(*section.next, "mustHitSection") == !section.fields["mustHitSection"].Bool();
  }

  void ApplyKind(NoteData& note, std::string_view kind) const {
    if (kind == "Alt Animation") {
      note.Note_Altanmi = true;
    } else if (kind == "GF Sing") {
      (rules_.duets && kTogetherSongs.Has(id_) ? note.Note_Altanmi_Togethe : note.SceondBfNote) = true;
    } else {
      note.ShadowNote = std::ranges::count(rules_.shadowKinds, kind) > 0;
    }
  }

  // What the section says overrides the note's kind.
  void ApplySection(NoteData& note, const Section& section) const {
    if (rules_.numbersRounds) note.RoundNum = section.index;
    note.Note_SpecialScene = id_ == kCrowdedSong && section.rows.size() >= kCrowdedRows;
    // A written false clears what the kind set, while a missing flag keeps it. Rules that skip
    // this flag keep the pose that came from the lane.
    if (rules_.readsAltAnim) note.Note_Altanmi = Flag(section.fields, "altAnim").value_or(note.Note_Altanmi);
    if (note.Note_Who) {
      if (rules_.readsGfSection && id_ != kSongWithoutGfSections) {
        note.SceondBfNote = Flag(section.fields, "gfSection").value_or(note.SceondBfNote);
      }
    } else if (rules_.duets && kAlternateOpponentSongs.Has(id_) && !note.Note_Altanmi_Togethe) {
      // This replaces the pose that the kind or "altAnim" gave, in both directions. Notes that
      // both opponents sing are left as they are.
      note.Note_Altanmi = section.fields["gfSection"].Bool();
    }
  }

  // The rules and the tables are only referred to, so both must outlive the reader.
  const SectionRules& rules_;
  int id_;
  NoteTables& notes_;
  Chart chart_;
};

}  // namespace

Chart ReadSections(const Json& song, const SectionRules& rules, const SongData& row, bool hasEventsFile,
                   NoteTables& notes) {
  return SectionReader(rules, row, hasEventsFile, notes).Read(song);
}
