#pragma once

#include <set>
#include <string>

#include "engine/scene/System.h"
#include "platform/Settings.h"
#include "platform/ads/PlacementAds.h"
#include "platform/desktop/ads/DueList.h"

namespace platform {

// The second ad network on a desktop, which reports on the main thread, in a later frame. It knows the
// placements "Rewarded_Android" and "Interstitial_Android" and their counterparts of the other phone
// platform, and behaves as the settings `secondAdStart`, `secondAdRewarded` and `secondAdInterstitial` say.
class DesktopPlacementAds : public PlacementAds, public engine::System {
 public:
  // It must outlive it.
  explicit DesktopPlacementAds(const Settings& settings) : settings_(settings) {}

  bool IsSupported() const override { return settings_.secondAdStart != SampleStart::Unsupported; }
  void Initialize(const std::string& gameId, bool testMode, PlacementListener& listener) override;
  void Load(const std::string& placement, PlacementListener& listener) override;
  // A rewarded placement can be skipped after a moment; it completes when watched to the end.
  void Show(const std::string& placement, PlacementListener& listener) override;

  void Run(engine::Phase phase) override;

 private:
  enum class Kind { Rewarded, Interstitial, Unknown };
  static Kind KindOf(const std::string& placement);

  void Later(double delay, engine::Action action);

  const Settings& settings_;
  DueList due_;
  double now_ = 0;
  bool started_ = false;
  std::set<std::string> loaded_;
};

}  // namespace platform
