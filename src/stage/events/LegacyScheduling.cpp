// BGManager's timing of the legacy rows, and the one song whose rows run a swap show instead.
#include "engine/io/Bundle.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/SaveData.h"
#include "play/catalogue/JsonSong.h"
#include "play/flow/SoundManager.h"
#include "stage/events/LegacyEvents.h"

namespace {

using Look = BGManager::Look;

constexpr int kSwapShowSong = 1033;
constexpr int kVignetteRow = 2;
constexpr int kSwapRow = 3;
// The pictures of this old skin are tiny, so its player stands scaled up.
constexpr int kTinySkin = 10;

std::span<const SongData> RowsOf(const SongData& song) {
  const auto rows = JsonSong::instance->eventdatadic.find(song.SongID);
  if (rows == JsonSong::instance->eventdatadic.end()) return {};
  return rows->second;
}

Look LookOf(const Object& character) {
  return {character.Get<SpriteRenderer>().GetSprite(), character.Get<Animator>().Controller()};
}

Look LoadLook(const SongData& song, const std::string& name) {
  Bundle& bundle = *DataManager::ABDic.at(song.StageName());
  const std::string stem =
      fmt::format("Assets/Textures/People/{}/{}/{}_assets", song.SongScene, song.Player2, name);
  return {bundle.Load<Sprite>(stem + ".png"),
          bundle.Load<AnimatorController>(stem + "-Generated.controller")};
}

// A look that could not be had changes nothing.
void Wear(const Actor& character, const Look& look) {
  if (!look.controller) return;
  character.SetSprite(look.sprite);
  character.Get<Animator>().SetController(look.controller);
}

void Swap(const Cue& cue, const Look& player, const Look& opponent, float darkness, float tinySkinScale) {
  cue.Run([&] { Wear(cue.Player(), player); });
  cue.Run([&] { Wear(cue.Opponent(), opponent); });
  cue.Run([&] { cue.Mask().Tint(kBlack.WithAlpha(darkness), 0.1f); });
  if (SaveData::Instance().skinId == kTinySkin)
    cue.Player()->SetLocalScale({tinySkinScale, tinySkinScale, 1});
}

void Awakeevent(const Cue& cue) { Actor(cue, *cue.Manager().vignette).Tint(kBlack, 0.3f); }

void Startevent(const Cue& cue, const SongData& row) {
  BGManager& manager = cue.Manager();
  if (row.eventtype == kSwapRow) Swap(cue, manager.afterSelf, manager.afterOther, 1, 0.5f);
  if (row.eventtype == kVignetteRow) Awakeevent(cue);
}

void Enedevent(const Cue& cue, const SongData& row) {
  if (row.eventtype == kSwapRow) Swap(cue, cue.Manager().initSelf, cue.Manager().initOther, 0.3f, 10);
}

// How much later than the song clock a row's times are, for the countdown that lay inside them.
double CountdownIn(const SongData& song, const SongData& row) {
  if (song.tag != "garcello" && song.SongScene != "scene44") return 0;
  return song.SongScene == "scene37" && (row.startTime == 85'800 || row.startTime == 86'400.7f) ? 4500 : 4000;
}

// Each row's steps at its start and its end time, from now; after a revive only those still ahead of the song
// clock, which the game itself never asks for. The swap show keeps an end whose start has passed.
void ScheduleRows(BGManager& manager, bool afterRevive, bool swapShow) {
  const SongData& song = manager.songData;
  const double now = SoundManager::Clock();
  // The names are the row's when it is scheduled: each call keeps its own copy.
  for (const SongData& row : RowsOf(song)) {
    const Cue cue(manager, fmt::format("legacy type {}", row.eventtype), "", "");
    const auto schedule = [&](double time, void (*step)(const Cue&, const SongData&)) {
      if (afterRevive && (swapShow ? time : row.startTime) <= now) return;
      const double due = afterRevive ? time - now - CountdownIn(song, row) : time;
      cue.After(static_cast<float>(due / 1000), [cue, step, row] { step(cue, row); });
    };
    schedule(row.startTime, swapShow ? Startevent : RunLegacyStart);
    schedule(row.endTime, swapShow ? Enedevent : RunLegacyEnd);
  }
}

}  // namespace

void BGManager::EventShow(Object& obj) {
  if (songData.Id() != kSwapShowSong) return;
  OtherObj = obj.FindChild(songData.Player2);
  SelfObj = obj.FindChild(songData.Player1);
  Mask = obj.FindChild("Mask");
  vignette = obj.FindChild("vignette");

  const Cue cue(*this, "swap show", "", "");
  const std::span<const SongData> rows = RowsOf(songData);
  cue.Run([&] {
    initOther = LookOf(*OtherObj);
    if (rows.size() > 1) afterOther = LoadLook(songData, rows[1].PlayerEnemy);
  });
  cue.Run([&] {
    initSelf = LookOf(*SelfObj);
    if (rows.size() > 1) afterSelf = LoadLook(songData, rows[1].PlayerBF);
  });
}

void BGManager::AwakeEvents() {
  if (songData.Id() == kSwapShowSong) return delyTime();
  if (HasLegacyEvents(songData)) ChangeOhterColltor();
}

void BGManager::ChangeOhterColltor() { ScheduleRows(*this, false, false); }
void BGManager::ChangeOhterColltorRevive() { ScheduleRows(*this, true, false); }
void BGManager::delyTime() { ScheduleRows(*this, false, true); }
void BGManager::delyTimeRevieve() { ScheduleRows(*this, true, true); }
