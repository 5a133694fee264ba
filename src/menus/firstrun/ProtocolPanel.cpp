/*
 * Runs the consent screen. Accepting starts the tutorial song, records the consent in the save
 * data and lets the ads preload; closing quits the program. The policy button opens an address
 * taken from the platform settings.
 */
#include "menus/firstrun/ProtocolPanel.h"

#include <cstdlib>

#include "BrelvanTools/SDK/admob/AdmobManager.h"
#include "engine/scene/Schema.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/records/SaveData.h"
#include "platform/AndroidBridge.h"
#include "platform/Settings.h"
#include "play/flow/SongStart.h"

void ProtocolPanel::Describe(Schema<ProtocolPanel>& schema) {
  schema.Inherit<UIBase>();
  schema.Field("Closs", &ProtocolPanel::Closs);
  schema.Handler("AcceptTouch", &ProtocolPanel::AcceptTouch);
  schema.Handler("onClose", &ProtocolPanel::onClose);
  schema.Handler("PolicyTouch", &ProtocolPanel::PolicyTouch);
  schema.Handler("TermsTouch", &ProtocolPanel::TermsTouch);
}

void ProtocolPanel::OnEnable() {
  // The close button is switched on three seconds after each enabling.
  After(3, [this] { Closs->SetActive(true); });
}

void ProtocolPanel::AcceptTouch() {
  UIManager::Instance().HidePanel(UIType::LOAD, true);
  InitScene();
  EventManager<DataEvent>::PostNotification(DataEvent::DataRefresh, this);
  // Set before the save below, so that what is written already carries the consent.
  SaveData::Instance().isAcceptProctolForAd = true;
  DataManager::SaveGameDataToJson();
  // Without an ad manager the preload is skipped and the panel closes all the same.
  if (auto* admob = BrelvanTools::AdmobManager::GetInstance()) admob->ToAdmobPreloadAds();
  UIManager::Instance().HidePanel(UIType::PROTOCOL, true);
}

void ProtocolPanel::InitScene() {
  AudioManager::Instance->StopBGM();
  StartSong(TutorialSong());
}

void ProtocolPanel::onClose() { World::Current().Quit(EXIT_SUCCESS); }

void ProtocolPanel::PolicyTouch() {
  Service<platform::AndroidBridge>().OpenAddress(Service<platform::Settings>().PrivacyAddress());
}
