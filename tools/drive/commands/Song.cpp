/*
 * Starts songs, dumps the chart of the loaded one and switches an automatic player on or off. The
 * song command first puts the game's global state into free play, then starts the song and runs
 * frames until it plays or has failed. The chart command reads the state that loading a song
 * leaves in the game's singletons. Autoplay registers a hook that the driver runs before each
 * frame.
 */
#include "drive/Autoplay.h"
#include "drive/Commands.h"
#include "engine/core/Text.h"
#include "engine/media/sound/AudioSource.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/ui/UIManager.h"
#include "play/catalogue/JsonSong.h"
#include "play/flow/SongStart.h"
#include "play/flow/SoundManager.h"
#include "services/network/NetworkTool.h"

namespace drive {
namespace {

// Enough for a download.
constexpr double kLoadingSeconds = 120;

// Switches the saved state to free play, saves it, then hides the panels and ends whatever song
// was playing, so that StartSong does not begin on top of it.
void LeaveForFreePlay() {
  SaveData& state = SaveData::Instance();
  state.isAcceptProctol = state.isAcceptProctolForAd = state.IsFreeMode = true;
  state.IsOtherStoryMode = false;
  DataManager::SaveGameDataToJson();
  UIManager::Instance().HideAllPanel(false);
  AudioManager::Instance->StopBGM();
  GameManager::IsPlay = SoundManager::IsPlaying = false;
  SoundManager::instance->OverSong();
}

void Song(Driver& driver, Arguments& arguments, Json&) {
  const int id = arguments.Int();
  // A world that has run no frame yet gets one first, before the song list and the singletons are
  // used.
  if (Time::Frame() == 0) driver.RunFrame();
  const auto row = DataManager::SongDataList.find(id);
  if (row == DataManager::SongDataList.end()) throw Error("there is no song {}", id);

  LeaveForFreePlay();
  StartSong(row->second);
  // Settled means that the loading panel is gone and either the music plays or IsPlay is false.
  // The second case is a failed load, which the check after the wait turns into an error.
  const auto settled = [] {
    return !UIManager::Instance().IsActive(UIType::LOAD) &&
           (!GameManager::IsPlay || SoundManager::instance->BgmAudio->IsPlaying());
  };
  // Offline, the loading screen only waits for its back button.
  const auto stuck = [] {
    return !NetworkTool::IsNetworkReachability() && Object::FindActive("LoadPanel(Clone)/Back");
  };
  // Waiting for both outcomes reports a stuck loading screen as soon as it shows, instead of after
  // the full 120 seconds.
  driver.RunUntil([&] { return settled() || stuck(); }, kLoadingSeconds, "the song has not started");
  if (stuck()) throw Error("song {} cannot be downloaded offline", id);
  if (!GameManager::IsPlay) throw Error("song {} could not be loaded", id);
}

// The keys repeat the member names exactly, odd spellings included.
Json NoteJson(const NoteData& note) {
  return Json::Object{{"Note_Continued", note.Note_Continued},
                      {"Note_Type", note.Note_Type},
                      {"Note_Reach", note.Note_Reach},
                      {"Note_Who", note.Note_Who},
                      {"Index", note.Index},
                      {"Note_Altanmi", note.Note_Altanmi},
                      {"Note_Altanmi_Togethe", note.Note_Altanmi_Togethe},
                      {"Note_Overlap", note.Note_Overlap},
                      {"End_Note", note.End_Note},
                      {"Note_SpecialScene", note.Note_SpecialScene},
                      {"IsFirstRound", note.IsFirstRound},
                      {"mustHitSection", note.mustHitSection},
                      {"IsSelfRound", note.IsSelfRound},
                      {"SceondBfNote", note.SceondBfNote},
                      {"Listindex", note.Listindex},
                      {"RoundNum", note.RoundNum},
                      {"ShadowNote", note.ShadowNote},
                      {"scene_Belong", note.scene_Belong}};
}

Json EventJson(const SongData& row) {
  return Json::Object{{"startTime", row.startTime},   {"endTime", row.endTime},
                      {"eventtype", row.eventtype},   {"PlayerEnemy", row.PlayerEnemy},
                      {"PlayerBF", row.PlayerBF},     {"PlayerGF", row.PlayerGF},
                      {"assetsName", row.assetsName}, {"doubttype", row.doubttype},
                      {"thingname", row.thingname},   {"targetname", row.targetname}};
}

void Chart(Driver&, Arguments&, Json& answer) {
  const SongRef chart = CurrentChart();
  if (!chart) throw Error("no song has been loaded");
  Json::Array notes, events;
  for (const NoteData& note : chart->SongDic) notes.push_back(NoteJson(note));
  const auto& lists = JsonSong::instance->eventdatadic;
  // Events are kept by song ID; a song without an entry answers with an empty array.
  if (const auto list = lists.find(GameManager::Song().SongID); list != lists.end()) {
    for (const SongData& row : list->second) events.push_back(EventJson(row));
  }
  answer.Set("notes", std::move(notes));
  answer.Set("events", std::move(events));
}

void SetAutoplay(Driver& driver, Arguments& arguments, Json&) {
  const std::string& word = arguments.Text();
  // The optional tells an offset of 0, which is a valid setting, from "off", which has none.
  const std::optional<double> offset = TryParseDouble(word);
  if (!offset && word != "off") throw Error("expected a number of milliseconds or \"off\", not \"{}\"", word);

  auto& player = Service<std::optional<Autoplay>>();
  // The old player lets go while it still exists; the reset after it destroys it.
  if (player) player->LetGo();
  player.reset();
  if (offset) player.emplace(*offset);
  // The hook holds a reference to the service's optional, not to one player. With "off" that
  // optional is empty, so the hook is replaced by null and cannot dereference it.
  driver.BeforeEachFrame("autoplay", offset ? Action([&player] { player->BeforeFrame(); }) : nullptr);
}

const Commands kCommands{
    {"song", "ID", Song},
    {"chart", "", Chart},
    {"autoplay", "OFFSET_MS", SetAutoplay},
};

}  // namespace
}  // namespace drive
