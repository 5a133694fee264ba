#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "platform/Settings.h"
#include "platform/desktop/ads/DesktopConsent.h"
#include "platform/desktop/ads/DesktopMobileAds.h"
#include "platform/desktop/ads/DesktopPlacementAds.h"
#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SdkThread.h"
#include "support/Paths.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace test {

// What the ad services told, in order, and on which threads. Any thread may write to it.
class Journal {
 public:
  void Note(std::string line) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    threads_.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::thread::id> Threads() const {
    const std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::thread::id> threads_;
};

// A world with the built-in resources and the desktop's ad services, as the game provides them.
struct SampleAdWorld : testing::Test {
  SampleAdWorld() {
    game.world.Provide(std::make_shared<engine::Resources>(ProgramPath("resources")));
    engine::Service<engine::Registry>().Add<platform::SampleAdCard>();
    settings.dataDir = data.Path();
  }

  // Made on first use, so that a test can change the settings first.
  platform::SdkThread& Thread() {
    if (!thread) thread = &game.world.Provide(std::make_shared<platform::SdkThread>());
    return *thread;
  }
  platform::DesktopMobileAds& Ads() {
    if (!ads) ads = &game.world.Provide(std::make_shared<platform::DesktopMobileAds>(settings, Thread()));
    return *ads;
  }
  platform::DesktopConsent& Consent() {
    if (!consent)
      consent = &game.world.Provide(std::make_shared<platform::DesktopConsent>(settings, Thread()));
    return *consent;
  }

  // The newest card on the screen, or null.
  static platform::SampleAdCard* TopCard() {
    engine::Object* layer = engine::Object::FindActive("SampleAds(Clone)");
    if (!layer) return nullptr;
    platform::SampleAdCard* top = nullptr;
    for (engine::Object* card : layer->Children()) {
      if (card->IsActive()) top = &card->Get<platform::SampleAdCard>();
    }
    return top;
  }

  Journal journal;
  TempDir data;
  platform::Settings settings;
  TestWorld game;
  platform::SdkThread* thread = nullptr;
  platform::DesktopMobileAds* ads = nullptr;
  platform::DesktopConsent* consent = nullptr;
};

}  // namespace test
