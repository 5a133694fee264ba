#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "BrelvanTools/Components.h"
#include "BrelvanTools/SDK/FakeAds.h"
#include "engine/host/Input.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Registry.h"
#include "foundation/Components.h"
#include "foundation/ports/Toast.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "platform/Analytics.h"
#include "support/LogCapture.h"
#include "support/OnlineWorld.h"

namespace sdk_test {

// The toast and the no-network panel. It notes the toasts it is asked to show.
struct NotingPanel : UIBase, Toast {
  void SetText(const std::string& text, float seconds) override {
    const std::lock_guard lock(mutex);
    toasts.push_back(fmt::format("{} {}", text, seconds));
  }
  void showTouchBg() override {}

  static std::vector<std::string> Toasts() {
    const std::lock_guard lock(mutex);
    return toasts;
  }

  static inline std::mutex mutex;
  static inline std::vector<std::string> toasts;
};

// What reached the maker's statistics library, from any thread.
struct Statistics : platform::StatisticsLibrary {
  void InitAppStatistics(const std::string& appName, bool debug) override {
    log.Add(fmt::format("init {} {}", appName, debug));
  }
  void SendEvent(const std::string& eventName,
                 const std::optional<std::pair<std::string, std::string>>& pair) override {
    log.Add(pair ? fmt::format("{} {} {}", eventName, pair->first, pair->second) : eventName);
  }

  fake::CallLog log;
};

// A world with the panels, the preferences, the statistics library and the fake ad SDKs, which a test
// provides before it creates the SDK root.
struct SdkWorld : testing::Test, test::OnlineWorld {
  using OnlineWorld::Run;

  SdkWorld() {
    // The last test's toasts are not this one's.
    NotingPanel::toasts.clear();
    RegisterFoundationComponents(Service<Registry>());
    RegisterBrelvanToolsComponents(Service<Registry>());
    Service<Registry>().Add<NotingPanel>();
    Service<Input>();
    world.Provide(std::make_shared<Preferences>(resources.Path()));
    world.Provide<platform::StatisticsLibrary>(statistics);
    for (UIType type : {UIType::TIP, UIType::OFFNET}) {
      resources.Write(fmt::format("UIPanel/{0}/prefab/{0}.json", UIManager::UInames[static_cast<int>(type)]),
                      R"({"components": {"NotingPanel": {}}})");
    }
    Make(R"({"name": "UICanvas", "components": {"Canvas": {}, "UIManager": {}}})");
  }
  ~SdkWorld() override {
    JoinSdkThreads();
    EXPECT_EQ(world.Failures(), 0);
  }

  // Every SDK, with consent granted already, answering on the main thread.
  void ProvideAll() {
    consent->canRequest = true;
    world.Provide<platform::ConsentInformation>(consent);
    world.Provide<platform::MobileAds>(ads);
    world.Provide<platform::PlacementAds>(placements);
  }
  void Threaded() { consent->deliver.threaded = ads->deliver.threaded = placements->deliver.threaded = true; }
  void JoinSdkThreads() {
    consent->deliver.Join();
    ads->deliver.Join();
    placements->deliver.Join();
  }

  Object& MakeRoot() { return Make(R"({"name": "SDK", "components": {"SDKManager": {}}})"); }

  // Runs frames that take no time, answering the SDKs' deliveries, until `done` holds; false after 5 s.
  template <class Done>
  bool Await(const Done& done) {
    for (int tries = 0; tries < 5000; ++tries) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame(0);
    }
    return done();
  }

  test::LogCapture logs;
  std::shared_ptr<Statistics> statistics = std::make_shared<Statistics>();
  std::shared_ptr<fake::FakeConsent> consent = std::make_shared<fake::FakeConsent>();
  std::shared_ptr<fake::FakeMobileAds> ads = std::make_shared<fake::FakeMobileAds>();
  std::shared_ptr<fake::FakePlacementAds> placements = std::make_shared<fake::FakePlacementAds>();
};

}  // namespace sdk_test
