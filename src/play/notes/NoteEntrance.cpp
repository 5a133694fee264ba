/*
 * Walks the chart in order and turns the lane entries that come due into dressed, placed notes
 * from the pool. ToGame picks the chart and rewinds the index, and LateUpdate then handles at most
 * one entry a frame while the game is playing. Spawn copies the chart data into a pooled object,
 * gives it its look and hangs it under the container, whose scrolling brings it to the receptor.
 */
#include "play/notes/NoteEntrance.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/ui/UIManager.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/lanes/LaneSkins.h"
#include "play/notes/NotePool.h"
#include "play/poses/DadFSM.h"
#include "play/stage/StoryData.h"

namespace {

constexpr double kLeadMilliseconds = 2300;
constexpr int kFirstPlayerSprite = 6;
// Their opponents keep the heads of the shadow notes: one for all lanes, or one for each.
constexpr int kOneShadowHeadSong = 1228;
constexpr SongSet kShadowHeadSongs{kOneShadowHeadSong, 1239, 1240};

// Heads come first, then a body and an end for each lane. With four lanes and a first of 6, lane 2
// takes head 8, body 14 and end 15.
NoteObj::Look PlayerLook(const std::vector<Ref<Sprite>>& table, int first, int lane) {
  return {table.at(first + lane), table.at(first + kLanes + 2 * lane),
          table.at(first + kLanes + 2 * lane + 1)};
}

}  // namespace

void NoteEntrance::Describe(Schema<NoteEntrance>& schema) {
  schema.Field("NoteBtnPos", &NoteEntrance::NoteBtnPos);
  schema.Field("Note", &NoteEntrance::Note);
  schema.Field("BigBox", &NoteEntrance::BigBox);
  schema.Field("sprites", &NoteEntrance::sprites);
  schema.Field("Pixelsprites", &NoteEntrance::Pixelsprites);
  schema.Field("tutortap", &NoteEntrance::tutortap);
  schema.Handler("CheckNoteLogin", &NoteEntrance::CheckNoteLogin);
}

void NoteEntrance::Awake() {
  BecomeInstance(Instance, *this);
  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
    index = 0;
    chart_ = DataManager::SongMainDic.at(song.SongJsonName);
  });
}

void NoteEntrance::CheckNoteLogin() {
  UIManager::Instance().HideAllPanel(false);
  SceneBus::PostNotification(GameSceneEvent::LoginNote, this);
}

void NoteEntrance::LateUpdate() {
  if (chart_ && GameManager::IsPlay) FixedCreat();
}

void NoteEntrance::FixedCreat() {
  const std::vector<NoteData>& notes = chart_->SongDic;
  // At clock 1000 a note due at 3299 spawns and one due at 3300 waits. Only the next entry is
  // tested, so the chart must be sorted by Note_Reach.
  if (index == notes.size() || notes[index].Note_Reach >= SoundManager::Clock() + kLeadMilliseconds) return;
  const NoteData& next = notes[index++];
  // An entry that is not for a lane is used up without a note.
  if (IsLane(next.Note_Type)) Spawn(next);
}

// Takes the end cap off the scrolled distance and measures the rest in body heights: 1000 ms at
// speed 10, with EndSize and BodySize both 0.5, gives 19. A very short hold can come out negative,
// which PlaceBody raises to 0.
float NoteEntrance::NoteBodyLenth(float Continued) {
  return Continued == 0 ? 0
                        : (Continued / 1000 * GameConfig::ConfigSpeed - NoteObj::EndSize) / NoteObj::BodySize;
}

void NoteEntrance::Spawn(const NoteData& data) {
  const NoteObj::Look look = LookOf(data);
  auto& note = NotePool::instance->Release(*Note[data.Note_Type]).Get<NoteObj>();
  static_cast<NoteData&>(note) = data;
  note.OutPool = true;
  note.BodySelf(NoteBodyLenth(data.Note_Continued), data.Note_Continued);
  note.Dress(look, data.Note_Who ? 2 : 0);
  if (note.IsTaught()) note.ShowTapMark(tutortap[data.Note_Who ? 0 : 1]);
  if (!data.Note_Who && data.Note_Overlap) note.HideNote();
  NotePool::instance->NoteBag.emplace_back(note);

  // A note due in 2000 ms at speed 10 starts 20 above the receptor, the distance the container
  // scrolls in that time.
  const double ahead = (data.Note_Reach - SoundManager::Clock()) / 1000 * GameConfig::ConfigSpeed;
  note.Owner().SetParent(&*BigBox);
  note.Owner().SetPosition(
      {NoteBtnPos[data.Note_Type]->Position().x, NoteBtnPos[0]->Position().y + ahead, 0});
}

NoteObj::Look NoteEntrance::LookOf(const NoteData& note) const {
  if (!note.Note_Who)
    return {.head = sprites.at(note.Note_Type), .body = sprites.at(5), .end = sprites.at(4)};
  NoteObj::Look look = kPixelSongs.Has(GameManager::Song())
                           ? PlayerLook(Pixelsprites, 0, note.Note_Type)
                           : PlayerLook(sprites, kFirstPlayerSprite, note.Note_Type);
  ChangeSelfNote(note, look);
  return look;
}

void NoteEntrance::ChangeSelfNote(const NoteData& note, NoteObj::Look& look) {
  const Object* stage = GameManager::Instance().CurModeScene.Get();
  if (!stage) return;
  // A shadow note in these songs never falls through to the story skin, even when no head is found
  // for it.
  if (const int song = GameManager::Song().Id(); note.ShadowNote && kShadowHeadSongs.Has(song)) {
    const Object* opponent = stage->FindChild("ot");
    const DadFSM* machine = opponent ? opponent->Find<DadFSM>() : nullptr;
    const int place = song == kOneShadowHeadSong ? 0 : note.Note_Type;
    if (machine && place < std::ssize(machine->notehead)) look.head = machine->notehead[place];
  } else if (const auto* story = stage->Find<StoryData>(); story && story->changenote) {
    // The story list has the same layout as sprites, so its first six entries are skipped.
    look = PlayerLook(story->sprites, kFirstPlayerSprite, note.Note_Type);
  }
}
