#include "stage/BGManager.h"

#include <cmath>
#include <numbers>

#include "engine/io/Bundle.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/GameManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/screen/CameraSetting.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "play/poses/PoseRequests.h"
#include "stage/Skins.h"

namespace {

// Where a scene wants the camera; a size of 0 leaves it as it is.
struct Framing {
  float height = -2.7f;
  float size = 0;
};

const std::map<std::string_view, Framing> kFramings{
    {"scene7", {-2.8f}},         {"scene8", {-1.58f, 7.6f}}, {"scene10", {-1.58f, 7.6f}},
    {"scene11", {-1.58f, 7.6f}}, {"scene12", {-2.5f}},       {"scene13", {-2.5f, 7}},
    {"scene14", {-1.58f, 7.6f}}, {"scene15", {-3, 6.3f}},    {"scene23", {-2.2f}},
    {"scene24", {-2}},           {"scene25", {-2}},          {"scene26", {-2.2f}},
    {"scene27", {-3}},           {"scene28", {-3}},          {"scene29", {-3}},
    {"scene30", {-3}},           {"scene31", {-2.8f}},       {"scene36", {-2.5f}},
    {"scene37", {-2.5f}},        {"scene38", {-2.9f}},       {"scene40", {-3.5f}},
    {"scene44", {-3.2f}},        {"scene45", {-3}},          {"scene59", {-5}}};

constexpr int kBallSong = 1034;
constexpr int kLowCameraSong = 1065;
constexpr int kSecondLooksSong = 1067;
constexpr int kGhostOpponentSong = 1079;
constexpr int kPlayerEntranceSong = 1113;
constexpr int kMuteSecondOpponentSong = 1114;
constexpr int kDancingCompanionSong = 1126;
constexpr int kOrbitSong = 1172;
constexpr SongSet kFloatingSongs{1169, 1170, 1180};
constexpr SongSet kMovingMaskSongs{1174, 1175, 1178};

Ref<Template> LoadStage(const SongData& song) {
  const std::string name = song.StageName();
  if (song.IsBuiltIn()) return Service<Resources>().Load<Template>("Prefab/Scene/" + name);
  const auto bundle = DataManager::ABDic.find(name);
  if (bundle == DataManager::ABDic.end()) throw Error("the stage bundle {} is not open", name);
  return bundle->second->Load<Template>(name);
}

void Restart(const Handle<Object>& singer, std::string_view state) {
  if (singer) singer->Get<Animator>().Play(state, 0, 0);
}

void Swing(Tween move) { move.Eased(Ease::Linear).Loops(kForever, Loop::BackAndForth); }

}  // namespace

void BGManager::Awake() {
  SongBus::AddListener(MainSceneEvent::ToGame, this, [this](const SongData& song) { OnToGame(song); });
  SceneBus::AddListener(GameSceneEvent::PlayTalk, this, [this] { SetSingersSpeed(0); });
  SceneBus::AddListener(GameSceneEvent::LoginNote, this, [this] { SetSingersSpeed(1); });
  SceneBus::AddListener(GameSceneEvent::SoundStart, this, [this] { RunEvent(); });
  SceneBus::AddListener(GameSceneEvent::ReviveSuccess, this, [this] { RunEventRevive(); });
  for (const auto stop :
       {GameSceneEvent::Revive, GameSceneEvent::AgainGame, GameSceneEvent::PausePanelQuit}) {
    SceneBus::AddListener(stop, this, [this] { StopAllRoutines(); });
  }
  InitBG();
}

void BGManager::InitBG() {
  GameDataUI::otherValue = 0.5f;
  StartRedLight = true;
}

void BGManager::OnToGame(const SongData& song) {
  AddBg(song);
  if (song.Id() == kPlayerEntranceSong) {
    After(0, [this] {
      BF_Anmition::Self_AnmiType = kPlayerIdle;
      Restart(SelfObj, "Start");
    });
  }
  if (song.Id() == kDancingCompanionSong) After(0, [this] { Restart(GfObj, "Idle"); });
  SceneObjMove(song);
  After(0.2, [this] { FloatBus::PostNotification(GameSceneEvent::HudFadeNote, this, 0); });
}

void BGManager::AddBg(const SongData& songdata) {
  songData = songdata;
  Log::Info("{}", songData.SongScene);
  PlaceCamera();

  const Ref<Template> stage = LoadStage(songData);
  Service<Preferences>().Set("NowPrefab", songData.StageName());
  Object& copy = stage->Instantiate(&Owner());
  GameManager::Instance().CurModeScene = &copy;

  EventShow(copy);
  NewEventShow(copy);
  ArrangeScene();
  ContorSkinManager();
  if (songData.Id() == kDancingCompanionSong) Restart(GfObj, "Idle");
  if (songData.Id() == kBallSong) Ball = copy.FindChild("Ball");
  FindBackgroundMask();
  AwakeEvents();
}

void BGManager::PlaceCamera() const {
  const auto listed = kFramings.find(songData.SongScene);
  Framing framing = listed == kFramings.end() ? Framing{} : listed->second;
  if (songData.Id() == kBallSong) framing.size = 14;
  if (songData.Id() == kLowCameraSong) framing.height = -3;

  Object* camera = Object::FindActive("BGCamera");
  if (!camera) throw Error("the scene has no BGCamera");
  camera->SetPosition({Owner().Position().x, framing.height, -10});
  if (framing.size > 0) camera->Get<Camera>().orthographicSize = framing.size;
}

void BGManager::ArrangeScene() const {
  if (songData.SongScene == "scene29" && GfObj) GfObj->SetPosition({0.41f, -3.6f, 0});
  if (songData.SongScene != "scene14") return;
  if (Object* buildings = Owner().FindChild("scene14_parasite(Clone)/builds")) {
    tween::MoveY(*buildings, 50, 1).Eased(Ease::Linear).Loops(kForever);
  }
}

void BGManager::NewEventShow(Object& obj) {
  ParentObj = &obj;
  const std::pair<const char*, Handle<Object>&> children[] = {
      {"bg", BgObj},    {"ot", OtherObj}, {"ot1", OtherObj1}, {"bf", SelfObj},      {"gf", GfObj},
      {"Mask", Mask},   {"Mask1", Mask1}, {"Mask2", Mask2},   {"Mask3", Mask3},     {"Mask4", Mask4},
      {"Mask5", Mask5}, {"Word", word},   {"Word2", word2},   {"Canvas", CanvasObj}};
  for (const auto& [name, field] : children) {
    if (Object* child = obj.FindChild(name)) field = child;
  }
  // Without a camera, the lyrics would be drawn over the dialogs too.
  const auto displayCamera = Object::FindActive("UICamera");
  for (const Handle<Object>& line : {word, word2}) {
    Canvas* canvas = line ? line->Find<Canvas>() : nullptr;
    if (canvas && displayCamera) canvas->SetCamera(displayCamera->Get<Camera>());
  }
  if (OtherObj) dadfsm = OtherObj->Find<DadFSM>();
  if (OtherObj1 && songData.Id() != kMuteSecondOpponentSong) dadfsm1 = OtherObj1->Find<DadFSM>();
  if (SelfObj) PlayerFSM = SelfObj->Find<::PlayerFSM>();
  ApplySongLooks();
}

void BGManager::ApplySongLooks() const {
  if (songData.Id() == kSecondLooksSong) {
    if (dadfsm) OtherObj->Get<Animator>().SetController(dadfsm->OtherEnemys.at(0));
    if (PlayerFSM) SelfObj->Get<Animator>().SetController(PlayerFSM->SelfContro.at(1));
  }
  if (songData.Id() == kGhostOpponentSong && dadfsm) {
    OtherObj->Get<Animator>().SetController(dadfsm->OtherEnemysController.at("MinusGarTrans"));
  }
}

void BGManager::ContorSkinManager() {
  const bool showsPlayer = SelfObj && SelfObj->IsActiveSelf();
  if (const SaveData& state = SaveData::Instance(); state.IsFreeMode) {
    if (songData.IsBFCanSkin == 1 && showsPlayer) DressPlayer(*SelfObj, state.Skin_BF_id);
    if (songData.IsGfCanSkin == 1 && GfObj && GfObj->IsActiveSelf()) DressCompanion(*GfObj, state.Skin_GF_id);
    if (songData.tag != "new" && songData.tag != "other" && SelfObj) AddPet(*SelfObj, state.Skin_PET_id);
  }
  if (showsPlayer) DressPlayerByDefault(*SelfObj);
}

void BGManager::FindBackgroundMask() const {
  Object* mask = ParentObj->FindChild("bgmask");
  GameManager::Instance().isbgmask = mask != nullptr;
  GameManager::Instance().bgaskObj = mask;
  if (mask) mask->SetLocalScale(Vec3(CameraSetting::CameraMult));
}

void BGManager::SceneObjMove(const SongData& songdata) {
  if (kFloatingSongs.Has(songdata)) {
    After(0, [this] {
      if (!OtherObj) return;
      const float height = OtherObj->LocalPosition().y;
      if (OtherObj1) Swing(tween::MoveLocalY(*OtherObj1, height + 1.5f, 1));
      Swing(tween::MoveLocalY(*OtherObj, height - 1.5f, 1));
    });
  }
  if (songdata.Id() == kOrbitSong) {
    After(0, [this] {
      if (OtherObj1) {
        tween::Path(*OtherObj1, CreateEllipsePath(0.8f, 0.2f), 4, PathShape::CatmullRom, PathEnd::Closed)
            .Eased(Ease::Linear)
            .Loops(kForever);
      }
      if (GfObj) Swing(tween::MoveLocalX(*GfObj, GfObj->LocalPosition().x + 1.8f, 2));
    });
  }
  if (kMovingMaskSongs.Has(songdata)) FloatBus::PostNotification(GameSceneEvent::SceneUIMaskStart, this, 0);
}

std::vector<Vec3> BGManager::CreateEllipsePath(float semiMajorAxis, float semiMinorAxis) {
  constexpr int kSteps = 100;
  std::vector<Vec3> points;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kSteps;
    points.emplace_back(semiMajorAxis * std::cos(angle), 0, semiMinorAxis * std::sin(angle));
  }
  return points;
}

void BGManager::SetSingersSpeed(float speed) const {
  for (const Handle<Object>& singer : {SelfObj, GfObj, OtherObj}) {
    if (Animator* animator = singer ? singer->Find<Animator>() : nullptr) animator->speed = speed;
  }
}
