/*
 * Decides whether a rewarded house ad may be shown and keeps the daily counts behind that
 * decision. Start loads counts and times from the preferences into members; ShowRewardedAd checks
 * these, stores the time of the new showing and hands the callback to AdsPanel. The panel reports
 * back through the two Update methods when a showing counts, and each change is written to the
 * preferences at once.
 */
#include "BrelvanTools/SDK/OurAdsManager.h"

#include <charconv>

#include "BrelvanTools/SDK/AdsPanel.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "foundation/ui/UIManager.h"

namespace BrelvanTools {

namespace {

// Keys of the stored values; with a changed key, the counts and times already stored would no
// longer be found.
constexpr const char* kWatchCount = "DailyWatchOurAdsCount";
constexpr const char* kWatchTime = "LastDailyWatchOurAdsTime";
constexpr const char* kInterstitialCount = "DailyInterstitialOurAdsCount";
constexpr const char* kInterstitialTime = "LastDailyInterstitialOurAdsTime";

// The times are minutes of the clock as one number, so their difference is only a rough count of minutes.
constexpr std::int64_t kMinutesBetween = 2;
constexpr int kMostADay = 3;
// Dividing a time by it leaves the day, yyyyMMdd.
constexpr std::int64_t kDay = 10000;

// Text that is no number, or one too large, leaves 0. That lies before any real day, so
// ShowRewardedAd starts a new count.
std::int64_t ReadTime(const std::string& text) {
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

Preferences& Prefs() { return Service<Preferences>(); }

// The preferences are written straight to the store, outside the saved state.
void Store(std::string_view key, Preferences::Value value) {
  Prefs().Set(key, std::move(value));
  Prefs().Save();
}

void ShowLoadingTip() { UIManager::Instance().ShowTip("The AD is loading!", 1.5f); }

}  // namespace

void OurAdsManager::Describe(Schema<OurAdsManager>& schema) {
  schema.Field("adsPanel", &OurAdsManager::adsPanel);
}

OurAdsManager& OurAdsManager::Instance() {
  // Relies on Instantiate running Awake, which sets _instance, before the next line reads it.
  if (!_instance) Service<Resources>().Load<Template>("OurAds/OurAdsManager")->Instantiate();
  return *_instance;
}

void OurAdsManager::Awake() {
  _instance = this;
  Owner().KeepAcrossScenes();
}

void OurAdsManager::Start() {
  dailyWatchCount = Prefs().GetInt(kWatchCount, 0);
  // The fallback "0" means that there has been no showing yet, and ShowRewardedAd tests for it.
  lastDailyWatchOurAdsTime = Prefs().GetString(kWatchTime, "0");
  dailyInterstitialCount = Prefs().GetInt(kInterstitialCount, 0);
  lastDailyInterstitialOurAdsTime = Prefs().GetString(kInterstitialTime, "0");
}

std::int64_t OurAdsManager::GetCurrentTime() {
  const DateTime now = DateTime::FromUtc(World::Current().GetClock().Date());
  // Each factor of 100 makes room for two more digits, so 14:07 ends the number with 1407. The
  // cast comes first because the twelve digits do not fit in 32 bits.
  return ((((static_cast<std::int64_t>(now.Year()) * 100 + now.Month()) * 100 + now.Day()) * 100 +
           now.Hour()) *
          100) +
         now.Minute();
}

void OurAdsManager::ShowRewardedAd(std::function<void(bool)> callback) {
  const std::int64_t now = GetCurrentTime();
  const std::int64_t last = ReadTime(lastDailyWatchOurAdsTime);
  // A first showing or a new day clears the count and skips the limits below. Otherwise, with a
  // count of 1, a request one minute after the last is refused and one two minutes after is let
  // through; a count of 3 refuses until the day changes. With a count of 0 there is no wait, so a
  // video given up early can be followed at once.
  if (lastDailyWatchOurAdsTime == "0" || last / kDay < now / kDay) {
    dailyWatchCount = 0;
    Store(kWatchCount, 0);
  } else if ((now - last < kMinutesBetween && dailyWatchCount > 0) || dailyWatchCount >= kMostADay) {
    Log::Info("ShowTip");
    if (callback) callback(false);
    ShowLoadingTip();
    return;
  }

  // The wait runs from the start of a showing, whether or not it is watched to the end.
  lastDailyWatchOurAdsTime = std::to_string(now);
  Store(kWatchTime, lastDailyWatchOurAdsTime);
  Log::Info("adsPanel");
  if (!adsPanel) return ShowLoadingTip();
  adsPanel->Owner().SetActive(true);
  adsPanel->RefreshPanel(AdsPanel::AdType::VIDEO, std::move(callback));
}

void OurAdsManager::ShowInterstitial(std::function<void(bool)> callback) {
  if (callback) callback(false);
}

bool OurAdsManager::IsAdShowing() const { return adsPanel && adsPanel->Owner().IsActive(); }

// The panel calls this only for a video that earned its reward, so the limit of three counts
// rewards, not showings.
void OurAdsManager::UpdateDailyWatchOurAdsCount() { Store(kWatchCount, ++dailyWatchCount); }

void OurAdsManager::UpdateDailyInterstitialOurAdsCount() {
  Store(kInterstitialCount, ++dailyInterstitialCount);
}

}  // namespace BrelvanTools
