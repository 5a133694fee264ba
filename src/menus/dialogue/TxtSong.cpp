#include "menus/dialogue/TxtSong.h"

#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "play/catalogue/SongFiles.h"
#include "play/flow/SongEvents.h"

namespace {

constexpr int kFirstStorySong = 1238;
constexpr std::string_view kJsonPath = "GameData/Vantolux/dialogues";

TalkScript LoadAndParse(int songId) {
  if (!Service<Resources>().Find<TextAsset>(kJsonPath)) {
    Log::Error("Î´ÕÒµ½ JSON ÎÄ¼þ£ºResources/{}.json", kJsonPath);
    return {};
  }
  try {
    const Json file = LoadJson(Service<Resources>(), kJsonPath);
    if (!file.Members().empty()) return ReadStory(file, songId);
  } catch (const Error& failure) {
    Log::Error("{}", failure.what());
  }
  Log::Error("JSON ½âÎöÊ§°Ü»òÎª¿Õ");
  return {};
}

}  // namespace

void TxtSong::Awake() {
  if (instance) return Owner().Destroy();
  instance = this;
  Owner().KeepAcrossScenes();
  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) {
    data = song;
    data.Id() >= kFirstStorySong ? VantoluxParseTxt() : ParseTxt();
  });
}

void TxtSong::ParseTxt() { script = ReadClassicScript(SongText(data, "dialogue")); }

void TxtSong::VantoluxParseTxt() { script = LoadAndParse(data.Id()); }

std::string TxtSong::SongInfoTxt() const { return SongText(data, "info"); }
