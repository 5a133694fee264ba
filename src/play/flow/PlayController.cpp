/*
 * Loads a song's chart and works out its note speed and idle period, decides whether a video or
 * dialogue comes before the notes, and counts down to midnight. InitGame has to run before the
 * beat questions, because it loads the chart and sets the period they rely on. The countdown is
 * built on a network time. When it runs out, RestIntime asks for the time again, and OnMidnight
 * starts a new countdown and may move the check-in on.
 */
#include "play/flow/PlayController.h"

#include <cmath>

#include "foundation/data/DataManager.h"
#include "foundation/records/GameConfig.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SongSet.h"
#include "play/catalogue/JsonSong.h"
#include "play/catalogue/SongFiles.h"
#include "play/flow/SongEvents.h"
#include "play/flow/SoundManager.h"
#include "play/stage/StoryData.h"
#include "services/network/NetworkTool.h"

namespace {

// Their dialogue is built in.
constexpr SongSet kTalkingSongs{{1085, 1087}, {1238, 1240}};
constexpr int kDialogueOnlySong = 1085;
constexpr int kSlowIdleSong = 1126;
// The check-in song of day d is this plus d.
constexpr int kCheckInSongBase = 1145;

}  // namespace

void PlayController::InitGame(const SongData& songData) {
  Log::Info("初始化游戏");
  // With the old entry gone, the `at` below can find only a chart loaded since, and throws if
  // there is none.
  DataManager::SongMainDic.erase(songData.SongJsonName);
  JsonSong::instance->Jsonsong(songData);
  JsonSong::instance->OnPlayJsonSongNmae(songData.SongJsonName);
  GameConfig::LoginNote = false;
  SongBus::PostNotification(MainSceneEvent::ToGame, this, songData);

  const SongData& chart = *DataManager::SongMainDic.at(songData.SongJsonName);
  // The tutorial, and a chart whose speed is 0, take the normal speed. Otherwise a chart speed of
  // 3 gives 12.
  GameConfig::ConfigSpeed =
      songData.IsTutorial() || chart.Speed == 0 ? GameConfig::normalspeed : chart.Speed / 3 * 12;
  bpmnum = songData.Id() == kSlowIdleSong ? 4 : 2;
  // At 60 BPM a beat lasts 1 second, so the period is 2 seconds, or 4 for the slow song.
  FSMAnimBPM = 60 / chart.SongBPM * static_cast<float>(bpmnum);
}

bool PlayController::StoryModel() {
  const int id = GameManager::Song().Id();
  if (id == kLateIntroSong) return true;
  // A video wins over dialogue, since its branch returns first. The dialogue-only song passes it
  // by even when its stage has clips.
  if (const Object& stage = *GameManager::Instance().CurModeScene;
      CheckVideo(stage) && id != kDialogueOnlySong) {
    VideoBus::PostNotification(GameSceneEvent::PlayVideo, this, stage.Get<StoryData>().videoClips.front());
    return false;
  }
  if (!CheckTalk()) return true;
  SceneBus::PostNotification(GameSceneEvent::PlayTalk, this);
  return false;
}

bool PlayController::CheckVideo(const Object& stage) {
  const auto* story = stage.Find<StoryData>();
  return story && !story->videoClips.empty();
}

bool PlayController::CheckTalk() {
  const SongData& song = GameManager::Song();
  if (song.IsTutorial()) return false;
  // Tested before the bundle, which need not hold a dialogue for these songs.
  if (kTalkingSongs.Has(song)) return true;
  Log::Info("{}", song.MusicKey());
  return MusicBundleHas(song, "dialogue");
}

bool PlayController::CheckEvent() {
  Log::Info("{}", GameManager::Song().SongID);
  return JsonSong::HasEventsFile(GameManager::Song());
}

bool PlayController::checkNet() { return !NetworkTool::IsNetworkReachability(); }

bool PlayController::JungeBpm() const {
  const double periods = static_cast<float>(SoundManager::Clock() / 1000) / FSMAnimBPM;
  return std::abs(periods - std::round(periods)) <= 0.005;
}

double PlayController::JungeBpmCamera() {
  bpmnum = 4;
  const auto chart = DataManager::SongMainDic.find(GameManager::Song().SongJsonName);
  if (chart == DataManager::SongMainDic.end()) return 0;
  return std::floor(SoundManager::Clock() / 1000 * chart->second->SongBPM / 60 / bpmnum);
}

void PlayController::Awake() {
  instance = this;
  // The request that cleared it may have ended with the last scene.
  ContinTime = true;
  StartRoutine(NetworkTool::GetNetDateTime([](DateTime now) {
    FirstGameNetTime = now;
    GameTime();
  }));
}

double PlayController::GameTime() {
  // A fetched time of 22:30 gives 5400 seconds.
  return TimeDis = FirstGameNetTime.Date().AddDays(1).SecondsSince(FirstGameNetTime);
}

void PlayController::RestIntime() {
  if (!ContinTime) return;
  LastDayGameTime = Time::RealNow();
  RestInTime = TimeDis - (LastDayGameTime - DayGameTime);
  if (RestInTime >= 0) return;
  // Keeps the following frames from sending a request each while this one is out; OnMidnight sets
  // it again.
  ContinTime = false;
  RestInTime = 0;
  StartRoutine(NetworkTool::GetNetDateTime([this](DateTime) { OnMidnight(); }));
}

void PlayController::OnMidnight() {
  FirstGameNetTime = NetworkTool::netTime;
  ContinTime = true;
  DayGameTime = LastDayGameTime;
  GameTime();

  SaveData& state = SaveData::Instance();
  // An answer on the date already stored only restarts the countdown; the check-in stays where it
  // is.
  if (state.StartGameTime.Date() == NetworkTool::netTime.Date()) return;
  state.StartGameTime = NetworkTool::netTime;
  AddCheckInOnlineDay();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  DataManager::SaveGameDataToJson();
}

bool PlayController::IsCheckInClaimed(int day) {
  const auto& songs = SaveData::Instance().songInfo;
  const auto song = songs.find(std::to_string(kCheckInSongBase + day));
  // A song with no saved entry counts as unclaimed.
  return song != songs.end() && song->second.isUnFreelock;
}

void PlayController::AddCheckInOnlineDay() {
  SaveData& state = SaveData::Instance();
  const int day = state.CheckInOnlineday;
  // On day 3 this moves to 4 if song 1148 is claimed and 1149 is not. Day 7 is the last, and day 0
  // does not move.
  if (day > 0 && day < kCheckInDays && IsCheckInClaimed(day) && !IsCheckInClaimed(day + 1))
    ++state.CheckInOnlineday;
}
