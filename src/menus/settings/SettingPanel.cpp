#include "menus/settings/SettingPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "foundation/tools/Utility.h"
#include "menus/PanelCalls.h"
#include "online/save/GPGSSaveManager.h"
#include "play/flow/SongStart.h"

namespace {

// Room left under the rows for the banner, and for the lower edge of the screen without one.
constexpr float kBannerRoom = 240;
constexpr float kNoBannerRoom = 140;
constexpr int kVibrateMs = 100;

void WithAudio(void (AudioManager::*call)()) {
  if (AudioManager::Instance) (*AudioManager::Instance.*call)();
}

bool IsSignedIn() {
  const Handle<GPGSSaveManager>& account = GPGSSaveManager::Instance;
  return account && account->GoogleLoginSuccess;
}

}  // namespace

void SettingPanel::Describe(Schema<SettingPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("itemContent", &SettingPanel::itemContent);
  schema.Field("scrollRect", &SettingPanel::scrollRect);
  schema.Field("settingScrollTs", &SettingPanel::settingScrollTs);
  schema.Handler("onMusicBtn", &SettingPanel::onMusicBtn);
  schema.Handler("onSoundBtn", &SettingPanel::onSoundBtn);
  schema.Handler("onVibrateBtn", &SettingPanel::onVibrateBtn);
  schema.Handler("onCailBtn", &SettingPanel::onCailBtn);
  schema.Handler("onRateBtn", &SettingPanel::onRateBtn);
  schema.Handler("onTutorialBtn", &SettingPanel::onTutorialBtn);
  schema.Handler("OnPlaySong", &SettingPanel::OnPlaySong);
  schema.Handler("GPLogin", &SettingPanel::GPLogin);
  schema.Handler("oncloss", &SettingPanel::oncloss);
}

// The panel is kept for the whole run, so these follow the banner and the account while it is hidden.
void SettingPanel::Awake() {
  EventManager<GameEvent>::AddListener(GameEvent::BannerShow, this,
                                       [this] { MakeRoomForBanner(kBannerRoom); });
  EventManager<GameEvent>::AddListener(GameEvent::BannerHide, this,
                                       [this] { MakeRoomForBanner(kNoBannerRoom); });
  EventManager<DataEvent>::AddListener(DataEvent::DataRefresh, this, [this] { ShowSignIn(); });
}

void SettingPanel::OnEnable() {
  const SaveData& state = SaveData::Instance();
  ShowSwitch("music", state.musicSwitch);
  ShowSwitch("sound", state.soundSwitch);
  ShowSwitch("vibration", state.vibrateSwitch);
  ShowSignIn();
  // Where the screen is too short for every row, the first come first.
  scrollRect->SetNormalizedPosition({0, 1});
}

void SettingPanel::OnDisable() {
  // At the end of the run the panel root is on its way out too.
  if (!Owner().IsDoomed()) PlayInterfaceSound(MusicName::cancelMenu);
}

void SettingPanel::ShowSwitch(std::string_view row, bool on) const {
  const Object& faces = itemContent->Child(std::string(row) + "/Button");
  faces.Child("on").SetActive(on);
  faces.Child("off").SetActive(!on);
}

void SettingPanel::ShowSignIn() const {
  const bool signedIn = IsSignedIn();
  itemContent->Child("gplogin/done").SetActive(signedIn);
  itemContent->Child("gplogin/btn").SetActive(!signedIn);
}

void SettingPanel::MakeRoomForBanner(float bottom) const {
  settingScrollTs->SetOffsetMin({settingScrollTs->OffsetMin().x, bottom});
}

bool SettingPanel::Flip(std::string_view row, bool& on) const {
  PlayInterfaceSound(MusicName::scrollMenu);
  on = !on;
  ShowSwitch(row, on);
  return on;
}

void SettingPanel::onMusicBtn() {
  WithAudio(Flip("music", SaveData::Instance().musicSwitch) ? &AudioManager::PlayBGM
                                                            : &AudioManager::StopBGM);
  DataManager::SaveGameDataToJson();
}

void SettingPanel::onSoundBtn() {
  Flip("sound", SaveData::Instance().soundSwitch);
  DataManager::SaveGameDataToJson();
}

void SettingPanel::onVibrateBtn() {
  // So that the player feels what was turned on.
  if (Flip("vibration", SaveData::Instance().vibrateSwitch)) Utility::Vibrate(kVibrateMs);
  DataManager::SaveGameDataToJson();
}

void SettingPanel::onCailBtn() {
  PlayInterfaceSound(MusicName::scrollMenu);
  UIManager::Instance().ShowPanel(UIType::CALIBRATE, true);
}

void SettingPanel::onRateBtn() {
  PlayInterfaceSound(MusicName::scrollMenu);
  OpenStorePage();
}

void SettingPanel::onTutorialBtn() { PlayInterfaceSound(MusicName::scrollMenu); }

void SettingPanel::OnPlaySong() {
  PlayInterfaceSound(MusicName::confirmMenu);
  WithAudio(&AudioManager::StopBGM);
  // The tutorial belongs to no mode. Left over from a visit to free play or the chapters, the flags would
  // make its end count as a chapter's or a free song's.
  SaveData& state = SaveData::Instance();
  state.IsFreeMode = false;
  state.IsOtherStoryMode = false;
  StartSong(TutorialSong());
}

void SettingPanel::GPLogin() {
  // Its success posts a refresh, which shows the mark.
  if (GPGSSaveManager::Instance) GPGSSaveManager::Instance->GPLogin(true);
}

void SettingPanel::oncloss() { UIManager::Instance().HidePanel(UIType::SETTING, false); }
