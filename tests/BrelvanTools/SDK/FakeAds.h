/*
 * Stands in for the two ad networks' SDKs and the consent SDK, so that tests decide when and how
 * each call is answered. Requests are logged and loads are queued; a test then answers, closes,
 * pays or fails them, and the outcome reaches the game through a Deliverer, which chooses the
 * thread and the moment. Each ad shares an AdRecord with the test, which can follow the ad's fate
 * after the game has let it go. A load must be answered before its ad can be shown, and the ad
 * must be shown before it can be closed, paid or failed.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/MobileAds.h"
#include "platform/ads/PlacementAds.h"

namespace fake {

// Hands an SDK's completions and notifications to the game: on the caller's thread at once; or, when `held`,
// once the test releases them; or, when `threaded`, each on a thread of its own that runs beside the frames,
// as a phone's SDK may.
class Deliverer {
 public:
  // A std::thread that is destroyed while still joinable ends the program, so the threads are
  // joined first.
  ~Deliverer() { Join(); }

  void operator()(std::function<void()> delivery) {
    // Runs without the lock, so a delivery may cause further ones. When both flags are set,
    // `threaded` wins.
    if (!threaded && !held) return delivery();
    const std::lock_guard lock(mutex_);
    if (threaded) {
      threads_.emplace_back(std::move(delivery));
    } else {
      heldBack_.push_back(std::move(delivery));
    }
  }
  // Delivers what was held back, and what that brings, on the caller's thread.
  void Release() {
    while (true) {
      std::function<void()> delivery;
      {
        const std::lock_guard lock(mutex_);
        if (heldBack_.empty()) return;
        delivery = std::move(heldBack_.front());
        heldBack_.pop_front();
      }
      // The lock has been given up by now. A delivery may add another one, which takes the same
      // non-recursive mutex and would otherwise deadlock. `held` stays set, so such additions join
      // the queue and the loop delivers them in turn.
      delivery();
    }
  }
  // Waits for every delivery under way on threads.
  void Join() {
    std::vector<std::thread> threads;
    {
      const std::lock_guard lock(mutex_);
      // Takes the threads out so that they are joined without the lock: one that is still running
      // may need it to make a delivery of its own.
      threads.swap(threads_);
    }
    for (std::thread& thread : threads) thread.join();
  }

  // Both can be switched by the test while deliveries on other threads read them.
  std::atomic<bool> threaded = false;
  std::atomic<bool> held = false;

 private:
  std::mutex mutex_;
  std::vector<std::thread> threads_;
  std::deque<std::function<void()>> heldBack_;
};

// The calls an SDK was asked, in order, from any thread.
class CallLog {
 public:
  void Add(std::string call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  // Returns a copy, so the caller can compare it while other threads go on adding calls.
  std::vector<std::string> All() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }
  // Matches whole entries only: "LoadAppOpen" alone does not count a call logged as "LoadAppOpen "
  // and a unit.
  int Count(std::string_view call) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count(calls_, call));
  }
  void Clear() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};

// What a test knows of one ad that it delivered, which outlives the ad.
struct AdRecord {
  // The test clears this to make a loaded ad refuse to be shown.
  std::atomic<bool> canShow = true;
  // Showings of a full-screen ad or an overlay. For a banner it counts loads instead.
  std::atomic<int> shows = 0;
  // The game called Destroy, whereas `gone` means that the ad object itself was deleted. Either
  // can happen without the other.
  std::atomic<bool> destroyed = false;
  std::atomic<bool> gone = false;
  std::atomic<bool> rendered = false;
  std::atomic<bool> visible = false;
  // Set when the ad is shown, and empty until then.
  std::function<void(double, const std::string&)> reward;
  // Points into the ad itself, so it may be used only while `gone` is false.
  platform::AdNotifications* notifications = nullptr;
  // What the ad was to tell when it was shown; the SDK keeps them, since the game may let the ad go
  // meanwhile.
  std::shared_ptr<platform::AdNotifications> told;
};

class FakeFullScreenAd : public platform::FullScreenAd {
 public:
  explicit FakeFullScreenAd(std::shared_ptr<AdRecord> record) : record_(std::move(record)) {
    record_->notifications = &notifications;
  }
  ~FakeFullScreenAd() override { record_->gone = true; }

  bool CanShowAd() const override { return record_->canShow && !record_->destroyed; }
  // Does not check CanShowAd, so a game that shows an ad without asking first is caught by the
  // count of showings.
  void Show(std::function<void(double, const std::string&)> reward) override {
    // Copies the handlers as they stand at this moment. Handlers that the game sets after the
    // showing are not told of anything.
    record_->told = std::make_shared<platform::AdNotifications>(notifications);
    record_->reward = std::move(reward);
    ++record_->shows;
    record_->visible = true;
  }
  // Only marks the record. The object lives on until its owner deletes it.
  void Destroy() override { record_->destroyed = true; }
  std::string ResponseInfo() const override { return "sample response"; }

 private:
  std::shared_ptr<AdRecord> record_;
};

class FakeOverlay : public platform::NativeOverlayAd {
 public:
  explicit FakeOverlay(std::shared_ptr<AdRecord> record) : record_(std::move(record)) {
    record_->notifications = &notifications;
  }
  ~FakeOverlay() override { record_->gone = true; }

  void RenderTemplate(const std::string& style) override {
    // Another style leaves the overlay unrendered, which shows in its height: 0 instead of 300.
    if (style == "medium") record_->rendered = true;
  }
  void Show() override {
    ++record_->shows;
    record_->visible = true;
  }
  void Hide() override { record_->visible = false; }
  void Destroy() override { record_->destroyed = true; }
  float TemplateHeightInPixels() const override { return record_->rendered ? 300 : 0; }
  std::string ResponseInfo() const override { return "sample overlay"; }

 private:
  std::shared_ptr<AdRecord> record_;
};

class FakeBanner : public platform::BannerView {
 public:
  explicit FakeBanner(std::shared_ptr<AdRecord> record) : record_(std::move(record)) {
    record_->notifications = &notifications;
  }
  ~FakeBanner() override { record_->gone = true; }

  // Counted as a showing in the record, since a banner has no other use for that count.
  void LoadAd() override { ++record_->shows; }
  void Show() override { record_->visible = true; }
  void Hide() override { record_->visible = false; }
  void Destroy() override { record_->destroyed = true; }
  // The 50 units that AnchoredAdaptiveBannerSize gives, at a DeviceScale of 2.
  float HeightInPixels() const override { return 100; }
  std::string ResponseInfo() const override { return "sample banner"; }

 private:
  std::shared_ptr<AdRecord> record_;
};

// The first ad network's SDK. Loads wait until the test answers them.
class FakeMobileAds : public platform::MobileAds {
 public:
  enum class Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native };

  void Initialize(std::function<void(std::vector<platform::AdapterStatus>)> done) override {
    log.Add("Initialize");
    // Reports one adapter ready and one not, so that both outcomes pass through the game's
    // handling.
    deliver([done] { done({{"sample", true}, {"other", false}}); });
  }
  void OnAppStateChanged(std::function<void(platform::AppState)> listener) override {
    log.Add("OnAppStateChanged");
    // Kept for the test, which calls it to send the game to the background or back.
    appState = std::move(listener);
  }
  // Hands the width back unchanged, so the logged size reveals the width that the game worked out:
  // a 720 pixel screen at scale 2 logs 360x50.
  platform::AdSize AnchoredAdaptiveBannerSize(int width) const override { return {width, 50}; }
  float DeviceScale() const override { return 2; }

  void LoadInterstitial(const std::string& unitId, platform::AdLoaded<platform::FullScreenAd> done) override {
    Ask(Kind::Interstitial, "LoadInterstitial " + unitId, std::move(done));
  }
  void LoadRewarded(const std::string& unitId, platform::AdLoaded<platform::FullScreenAd> done) override {
    Ask(Kind::Rewarded, "LoadRewarded " + unitId, std::move(done));
  }
  void LoadRewardedInterstitial(const std::string& unitId,
                                platform::AdLoaded<platform::FullScreenAd> done) override {
    Ask(Kind::RewardedInterstitial, "LoadRewardedInterstitial " + unitId, std::move(done));
  }
  void LoadAppOpen(const std::string& unitId, platform::AdLoaded<platform::FullScreenAd> done) override {
    Ask(Kind::AppOpen, "LoadAppOpen " + unitId, std::move(done));
  }
  void LoadNativeOverlay(const std::string& unitId,
                         platform::AdLoaded<platform::NativeOverlayAd> done) override {
    log.Add("LoadNativeOverlay " + unitId);
    const std::lock_guard lock(mutex_);
    nativeLoads_.push_back(std::move(done));
  }
  std::unique_ptr<platform::BannerView> CreateBanner(const std::string& unitId,
                                                     platform::AdSize size) override {
    log.Add(fmt::format("CreateBanner {} {}x{}", unitId, size.width, size.height));
    const auto record = std::make_shared<AdRecord>();
    // Points to the newest banner only. A test that wants to follow an earlier one must keep its
    // record.
    banner = record;
    return std::make_unique<FakeBanner>(record);
  }

  // Answers the oldest load of that kind with an ad, or with an error; false when none waits.
  bool Answer(Kind kind, bool succeeds = true) {
    platform::AdLoaded<platform::FullScreenAd> done;
    {
      const std::lock_guard lock(mutex_);
      auto& waiting = loads_[kind];
      if (waiting.empty()) return false;
      // The load leaves the queue under the lock but is answered after it, because the game may
      // ask for its next ad from within the answer, and Ask takes the same mutex.
      done = std::move(waiting.front());
      waiting.pop_front();
    }
    if (!succeeds) {
      deliver([done] { done(nullptr, platform::AdError{3, "No fill."}); });
      // True means that a load was waiting and has been answered, even with an error. A failed
      // load leaves Last unchanged.
      return true;
    }
    const auto record = std::make_shared<AdRecord>();
    {
      const std::lock_guard lock(mutex_);
      // Recorded before the delivery, so Last already finds the ad while the game is handling it.
      last_[kind] = record;
    }
    // The ad is created inside the delivery, because a std::function must be copyable and could
    // not hold a unique_ptr. The game becomes its only owner, while the record is shared.
    deliver([done, record] { done(std::make_unique<FakeFullScreenAd>(record), std::nullopt); });
    return true;
  }
  // Works as Answer does, for overlays, whose loads have a queue and a type of their own.
  bool AnswerOverlay(bool succeeds = true) {
    platform::AdLoaded<platform::NativeOverlayAd> done;
    {
      const std::lock_guard lock(mutex_);
      if (nativeLoads_.empty()) return false;
      done = std::move(nativeLoads_.front());
      nativeLoads_.pop_front();
    }
    if (!succeeds) {
      deliver([done] { done(nullptr, platform::AdError{3, "No fill."}); });
      return true;
    }
    const auto record = std::make_shared<AdRecord>();
    overlay = record;
    deliver([done, record] { done(std::make_unique<FakeOverlay>(record), std::nullopt); });
    return true;
  }
  int Waiting(Kind kind) {
    const std::lock_guard lock(mutex_);
    // A kind that was never asked for gets an empty queue here and counts as 0.
    return static_cast<int>(loads_[kind].size());
  }
  // The last ad of that kind that was delivered.
  std::shared_ptr<AdRecord> Last(Kind kind) {
    const std::lock_guard lock(mutex_);
    // Null when no ad of that kind has been delivered yet.
    return last_[kind];
  }

  // These three tell of the last ad of that kind that was shown. The viewer earns the reward, when
  // `rewarded`, and closes it.
  void Close(Kind kind, bool rewarded) {
    // Chosen now rather than at delivery, so a held closing still belongs to this ad even if
    // another one loads meanwhile.
    const auto record = Last(kind);
    deliver([record, rewarded] {
      // The reward comes before the closing, so the game knows when the ad closes whether it was
      // earned.
      if (rewarded) record->reward(10, "coins");
      record->visible = false;
      // `told` is null until the ad has been shown, so a showing has to come first. The same holds
      // for Pay and FailToOpen.
      record->told->closed();
    });
  }
  void Pay(Kind kind, std::int64_t valueMicros) {
    const auto record = Last(kind);
    deliver([record, valueMicros] { record->told->paid(valueMicros, "USD"); });
  }
  void FailToOpen(Kind kind) {
    const auto record = Last(kind);
    deliver([record] { record->told->failedToOpen({1, "Not now."}); });
  }

  Deliverer deliver;
  CallLog log;
  std::function<void(platform::AppState)> appState;
  std::shared_ptr<AdRecord> banner;
  std::shared_ptr<AdRecord> overlay;

 private:
  void Ask(Kind kind, std::string call, platform::AdLoaded<platform::FullScreenAd> done) {
    log.Add(std::move(call));
    const std::lock_guard lock(mutex_);
    // Answered in the order of asking, each kind on its own.
    loads_[kind].push_back(std::move(done));
  }

  std::mutex mutex_;
  std::map<Kind, std::deque<platform::AdLoaded<platform::FullScreenAd>>> loads_;
  std::deque<platform::AdLoaded<platform::NativeOverlayAd>> nativeLoads_;
  std::map<Kind, std::shared_ptr<AdRecord>> last_;
};

// The consent SDK: the answer cached from an earlier run, and what its form does.
class FakeConsent : public platform::ConsentInformation {
 public:
  void Update(bool underAgeOfConsent, std::function<void(std::optional<platform::AdError>)> done) override {
    log.Add(fmt::format("Update {}", underAgeOfConsent));
    // The error is read at delivery, so a test can still change it while the answer is held.
    deliver([this, done] { done(updateError); });
  }
  void LoadAndShowFormIfRequired(std::function<void(std::optional<platform::AdError>)> dismissed) override {
    log.Add("LoadAndShowFormIfRequired");
    deliver([this, dismissed] {
      // Consent is settled before the game is told, and whatever formError says: a form can fail
      // and still leave ads allowed.
      if (formGrants) canRequest = true;
      dismissed(formError);
    });
  }
  bool CanRequestAds() const override { return canRequest; }

  std::atomic<bool> canRequest = false;
  bool formGrants = true;
  std::optional<platform::AdError> updateError;
  std::optional<platform::AdError> formError;
  Deliverer deliver;
  CallLog log;
};

// The second ad network's SDK. Loads and shows wait until the test answers them.
class FakePlacementAds : public platform::PlacementAds {
 public:
  bool IsSupported() const override { return supported; }
  void Initialize(const std::string& gameId, bool testMode, platform::PlacementListener& listener) override {
    log.Add(fmt::format("Initialize {} {}", gameId, testMode));
    // Keeps a reference to the listener, which must outlive a held or threaded delivery.
    deliver([this, &listener] {
      if (starts) {
        listener.OnInitializationComplete();
      } else {
        listener.OnInitializationFailed(2, "No network.");
      }
    });
  }
  void Load(const std::string& placement, platform::PlacementListener& listener) override {
    log.Add("Load " + placement);
    // The test's answers go to whichever listener was passed last, by Load or by Show. Until one
    // of them has been called there is none, so Loaded, FailToLoad and Complete must come after.
    listener_ = &listener;
  }
  void Show(const std::string& placement, platform::PlacementListener& listener) override {
    log.Add("Show " + placement);
    listener_ = &listener;
  }

  void Loaded(const std::string& placement) {
    deliver([this, placement] { listener_.load()->OnPlacementLoaded(placement); });
  }
  void FailToLoad(const std::string& placement) {
    deliver([this, placement] { listener_.load()->OnPlacementFailedToLoad(placement, 1, "No fill."); });
  }
  void Complete(const std::string& placement, platform::ShowCompletion completion) {
    // Start and end are told in one delivery, so they stay in order even on a thread of their own.
    deliver([this, placement, completion] {
      listener_.load()->OnShowStarted(placement);
      listener_.load()->OnShowComplete(placement, completion);
    });
  }

  bool supported = true;
  bool starts = true;
  Deliverer deliver;
  CallLog log;

 private:
  // Atomic because a delivery on another thread may read it while the game loads or shows.
  std::atomic<platform::PlacementListener*> listener_ = nullptr;
};

}  // namespace fake
