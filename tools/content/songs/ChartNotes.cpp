#include "content/songs/ChartNotes.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Error.h"
#include "foundation/records/NoteData.h"
#include "play/charts/SectionRules.h"

namespace content {
namespace {

constexpr double kShortestHoldBeats = 1.5;
// A hold ends early, to free the finger for the next note.
constexpr double kReleaseBeats = 0.5;

// Low notes go left and high notes right.
int LaneByPitch(int degree, const std::set<int>& degrees) {
  const int count = static_cast<int>(degrees.size());
  const int rank = static_cast<int>(std::distance(degrees.begin(), degrees.find(degree)));
  if (count > kLanes) return rank * kLanes / count;
  // Narrow phrases would all crowd on the left, so their pitch also says where they begin.
  return std::abs(*degrees.begin()) % (kLanes - count + 1) + rank;
}

// A step of the melody is always a step of the finger, if need be back from the edge.
std::vector<int> LanesOf(const std::vector<int>& melody) {
  const std::set<int> degrees(melody.begin(), melody.end());
  std::vector<int> lanes{LaneByPitch(melody[0], degrees)};
  for (std::size_t i = 1; i < melody.size(); ++i) {
    const int step = std::clamp(melody[i] - melody[i - 1], -1, 1);
    int lane = LaneByPitch(melody[i], degrees);
    if (step * (lane - lanes.back()) <= 0) lane = lanes.back() + step;
    lanes.push_back(lane < 0 || lane >= kLanes ? lanes.back() - step : lane);
  }
  return lanes;
}

void FollowMelodies(ChartNotes& notes, const Score& score) {
  std::map<int, std::vector<std::size_t>> phrases;
  for (std::size_t i = 0; i < notes.size(); ++i) phrases[score.sung[i].phrase].push_back(i);
  for (const auto& [phrase, members] : phrases) {
    std::vector<int> melody;
    for (const std::size_t i : members) melody.push_back(score.sung[i].degree);
    const std::vector<int> lanes = LanesOf(melody);
    for (std::size_t k = 0; k < members.size(); ++k) notes[members[k]].lane = lanes[k];
  }
}

// With two singers on a side, one's note may fall into the other's hold.
void AvoidHolds(ChartNotes& notes) {
  std::map<bool, std::array<int, kLanes>> heldUntil;
  for (ChartNote& note : notes) {
    auto& lanes = heldUntil[note.player];
    for (int tried = 1; lanes[note.lane] > note.time; ++tried) {
      if (tried == kLanes) throw engine::Error("{}: every lane is held at {} ms", note.place, note.time);
      note.lane = (note.lane + 1) % kLanes;
    }
    lanes[note.lane] = note.time + note.hold;
  }
}

int HoldOf(const Score::SungNote& note, const Score& score) {
  if (note.shadow || note.beats < kShortestHoldBeats) return 0;
  const int hold = Milliseconds(note.length - kReleaseBeats * score.SecondsPerBeat());
  return hold > kLongestTapMs ? hold : 0;
}

}  // namespace

ChartNotes NotesOf(const Score& score) {
  // Triplets may add up to a hair less than the bar line.
  constexpr double kHair = 1e-6;
  ChartNotes notes;
  for (const Score::SungNote& sung : score.sung) {
    const int bar = static_cast<int>(sung.beat / Score::kBeatsPerBar + kHair);
    notes.push_back({Score::Singer(sung), Milliseconds(sung.time), HoldOf(sung, score), 0, bar, sung.place});
  }
  FollowMelodies(notes, score);
  AvoidHolds(notes);
  return notes;
}

}  // namespace content
