#pragma once

#include <string>

namespace platform {

enum class ShowCompletion { Completed, Skipped, Unknown };

// Hears the second ad network. It is called on whichever thread the SDK chooses.
class PlacementListener {
 public:
  virtual ~PlacementListener() = default;

  virtual void OnPlacementLoaded(const std::string& placement) = 0;
  virtual void OnPlacementFailedToLoad(const std::string& placement, int error,
                                       const std::string& message) = 0;
  virtual void OnShowFailed(const std::string& placement, int error, const std::string& message) = 0;
  virtual void OnShowStarted(const std::string& placement) = 0;
  virtual void OnShowClicked(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, ShowCompletion completion) = 0;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(int error, const std::string& message) = 0;
};

// The second ad network's SDK, which serves ads by placement name. The listener must outlive the calls.
class PlacementAds {
 public:
  virtual ~PlacementAds() = default;

  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, PlacementListener& listener) = 0;
  virtual void Load(const std::string& placement, PlacementListener& listener) = 0;
  virtual void Show(const std::string& placement, PlacementListener& listener) = 0;
};

}  // namespace platform
