#include "play/charts/NoteOrder.h"

#include <algorithm>
#include <span>

namespace {

constexpr float kPhraseGapMs = 500;
constexpr float kEasyPhraseGapMs = 2000;
constexpr float kEasySpacingMs = 300;
constexpr float kSelfRoundMs = 2000;

// One side's notes by time. Thinning leaves null in a note's place, because the marks count places.
using Side = std::vector<NoteData*>;

bool IsEarlier(const NoteData* a, const NoteData* b) { return a->Note_Reach < b->Note_Reach; }

Side Sorted(std::vector<NoteData>& notes) {
  Side side;
  side.reserve(notes.size());
  for (NoteData& note : notes) side.push_back(&note);
  std::ranges::stable_sort(side, IsEarlier);
  return side;
}

// A note can only remove its direct successor, so a dense run keeps every other note.
void Thin(Side& side) {
  for (std::size_t k = 0; k + 1 < side.size(); ++k) {
    if (!side[k]) continue;
    const float busyUntil = side[k]->Note_Reach + std::max(kEasySpacingMs, side[k]->Note_Continued);
    if (side[k + 1]->Note_Reach < busyUntil) side[k + 1] = nullptr;
  }
}

// Numbers and lists the notes that thinning kept, leaving out the last place.
Side ListKept(const Side& side) {
  Side kept;
  for (std::size_t k = 0; k + 1 < side.size(); ++k) {
    if (!side[k]) continue;
    side[k]->Listindex = static_cast<int>(k);
    kept.push_back(side[k]);
  }
  return kept;
}

// The gap before the very last note ends no phrase.
void MarkPhraseEnds(const Side& notes, float gap) {
  for (std::size_t i = 0; i + 2 < notes.size(); ++i) {
    if (notes[i + 1]->Note_Reach - notes[i]->Note_Reach > gap) notes[i]->End_Note = true;
  }
  if (!notes.empty()) notes.back()->End_Note = true;
}

void MarkFirstRound(const Side& player, const Side& opponent) {
  if (player.empty() || opponent.empty() || opponent[0]->Index >= player[0]->Index) return;
  for (NoteData* note : std::span(opponent).first(std::min<std::size_t>(player[0]->Index, opponent.size()))) {
    if (note) note->IsFirstRound = true;
  }
}

void MarkSelfRounds(const Side& player) {
  for (std::size_t i = 0; i + 1 < player.size(); ++i) {
    if (!player[i] || !player[i + 1]) continue;
    player[i]->IsSelfRound = player[i]->Note_Reach + kSelfRoundMs > player[i + 1]->Note_Reach;
  }
}

// Merges the sides by time, and gives each note its place as `Index`.
std::vector<NoteData> DictonarySort(Side player, Side opponent) {
  std::erase(player, nullptr);
  std::erase(opponent, nullptr);
  Side order(player.size() + opponent.size());
  std::ranges::merge(player, opponent, order.begin(), IsEarlier);

  std::vector<NoteData> notes;
  notes.reserve(order.size());
  for (NoteData* note : order) {
    note->Index = static_cast<int>(notes.size());
    notes.push_back(std::move(*note));
  }
  return notes;
}

}  // namespace

std::vector<NoteData> ArrayDic(std::vector<NoteData> playerNotes, std::vector<NoteData> opponentNotes,
                               bool easy) {
  Side player = Sorted(playerNotes);
  Side opponent = Sorted(opponentNotes);
  if (easy) {
    if (!opponent.empty()) opponent.back()->End_Note = true;
    Thin(player);
    Thin(opponent);
    MarkPhraseEnds(ListKept(opponent), kEasyPhraseGapMs);
  } else {
    MarkPhraseEnds(opponent, kPhraseGapMs);
  }
  MarkFirstRound(player, opponent);
  MarkSelfRounds(player);
  return DictonarySort(std::move(player), std::move(opponent));
}
