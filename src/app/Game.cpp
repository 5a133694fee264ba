#include "app/Game.h"

#include <cstdlib>

#include "app/Components.h"
#include "app/GameOnlineServices.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/http/Http.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "online/save/GPGSSaveManager.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopGamesService.h"
#include "platform/desktop/ads/DesktopConsent.h"
#include "platform/desktop/ads/DesktopMobileAds.h"
#include "platform/desktop/ads/DesktopPlacementAds.h"
#include "platform/desktop/ads/SdkThread.h"
#include "server/ContentServer.h"

namespace app {

using namespace engine;

Game::Game(const platform::Settings& settings, Clock& clock, Host& host, std::uint64_t seed)
    : lock_(settings.dataDir), world_(clock, host, seed) {
  world_.Provide(std::make_shared<platform::Settings>(settings));
  if (settings.server.empty()) {
    server_ = std::make_unique<server::ContentServer>(server::ContentServer::Options{
        .root = settings.content, .contentAddress = settings.Address(settings.contentServer)});
    Service<platform::Settings>().embeddedServer = server_->Address();
  }
  world_.Provide<platform::Device>(std::make_shared<platform::DesktopDevice>(Service<platform::Settings>()));
  world_.Provide<platform::AndroidBridge>(std::make_shared<platform::DesktopBridge>());
  // Known as a system too, so that it can answer in later frames.
  const auto games = std::make_shared<platform::DesktopGamesService>(Service<platform::Settings>(),
                                                                     Service<platform::Device>());
  world_.Provide(games);
  world_.Provide<platform::GamesService>(games);
  const auto analytics = std::make_shared<platform::AnalyticsFile>(settings.AnalyticsFile());
  world_.Provide<platform::AnalyticsService>(std::make_shared<platform::DesktopAnalytics>(analytics));
  world_.Provide<platform::StatisticsLibrary>(std::make_shared<platform::DesktopStatistics>(analytics));
  ProvideAds(Service<platform::Settings>());
  world_.Provide(std::make_shared<Resources>(settings.resources));
  // A store brought back from its copy may lack progress that reached the cloud copy after that copy was
  // left, so it reads the cloud copy again before it uploads.
  world_.Provide(
      std::make_shared<Preferences>(settings.dataDir, std::vector<std::string>{GPGSSaveManager::ReadMark}));
  world_.Provide(std::make_shared<Http>());
  world_.Provide(std::make_shared<Scenes>(
      std::vector<std::string>{"Scenes/Entry", "Scenes/Start", "Scenes/Main", "Scenes/Game"}));
  world_.Provide<OnlineServices>(std::make_shared<GameOnlineServices>());
  RegisterComponents(Service<Registry>());
}

Game::~Game() = default;

void Game::ProvideAds(const platform::Settings& settings) {
  // The first network and its consent service report on a thread of their own, which outlives them both.
  auto& thread = world_.Provide(std::make_shared<platform::SdkThread>());
  world_.Provide<platform::MobileAds>(std::make_shared<platform::DesktopMobileAds>(settings, thread));
  world_.Provide<platform::ConsentInformation>(std::make_shared<platform::DesktopConsent>(settings, thread));
  // The second reports on the main thread, in its run as a system.
  auto placements = std::make_shared<platform::DesktopPlacementAds>(settings);
  world_.Provide<platform::PlacementAds>(placements);
  world_.Provide(placements);
}

void Game::RunFrame() {
  if (server_) server_->SetDate(world_.GetClock().Date());
  if (!std::exchange(started_, true)) LoadFirstScene();
  world_.RunFrame();
}

void Game::LoadFirstScene() {
  try {
    Service<Scenes>().LoadNow(0);
  } catch (...) {
    world_.Quit(EXIT_FAILURE);
    throw;
  }
}

}  // namespace app
