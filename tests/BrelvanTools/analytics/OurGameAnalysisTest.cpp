/*
 * Drives the static analytics functions against two recording doubles, the statistics library and
 * the analytics service, and reads the running revenue sums back from the preferences. Plain
 * events go to the library, and names that begin with FB_ go to the service as well. Each valid
 * payment is logged to the service and added to several sums, and a sum that reaches its threshold
 * is reported and starts again from 0. Start has to run first, since it provides both doubles and
 * calls Init. Payments made on other threads are summed only in the main thread's next frame.
 */
#include "BrelvanTools/analytics/OurGameAnalysis.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "engine/io/Preferences.h"
#include "platform/Analytics.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using BrelvanTools::OurGameAnalysis;
using Pair = std::optional<std::pair<std::string, std::string>>;

// Remembers what reached the statistics library, from any thread.
struct RecordingStatistics : platform::StatisticsLibrary {
  struct Sent {
    std::string name;
    Pair pair;
    bool operator==(const Sent&) const = default;
  };

  // Stays empty until the library is started, so a test can tell no start from a start with other
  // arguments.
  void InitAppStatistics(const std::string& appName, bool debug) override { started = {appName, debug}; }
  void SendEvent(const std::string& eventName, const Pair& pair) override {
    const std::lock_guard lock(mutex);
    sent.push_back({eventName, pair});
  }
  int Count(std::string_view name) {
    const std::lock_guard lock(mutex);
    // Compares names only, so events with different pairs count together.
    return static_cast<int>(std::ranges::count(sent, name, &Sent::name));
  }

  std::mutex mutex;
  std::optional<std::pair<std::string, bool>> started;
  std::vector<Sent> sent;
};

// Remembers what reached the analytics service, which answers its check with `status`.
struct RecordingService : platform::AnalyticsService {
  // Has no comparison of its own, so the tests check the name and the parameters separately.
  struct Logged {
    std::string name;
    std::vector<platform::AnalyticsParameter> parameters;
  };

  // Answers within the call, so collection is already switched on or left off when Start returns.
  void CheckDependencies(std::function<void(const std::string&)> done) override { done(status); }
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
  void LogEvent(const std::string& name,
                const std::vector<platform::AnalyticsParameter>& parameters) override {
    const std::lock_guard lock(mutex);
    logged.push_back({name, parameters});
  }

  std::string status = "available";
  bool collecting = false;
  std::mutex mutex;
  std::vector<Logged> logged;
};

struct Analysis : testing::Test {
  void Start(std::string status = "available") {
    // Set before Init, which runs the check that reads it.
    service->status = std::move(status);
    game.world.Provide<platform::StatisticsLibrary>(statistics);
    game.world.Provide<platform::AnalyticsService>(service);
    OurGameAnalysis::Init("ZUB5", false);
  }

  // A missing key reads as NaN, which fails every EXPECT_NEAR, so a sum that was never stored
  // cannot pass for 0.
  double Sum(std::string_view key) { return std::stod(store.GetString(key, "nan")); }

  // Declared before the store, whose initializer uses this world and its resource directory. The
  // store is thus in place before any test calls Start.
  test::TestWorld game;
  engine::Preferences& store =
      game.world.Provide(std::make_shared<engine::Preferences>(game.resources / "data"));
  std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
  std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
};

TEST_F(Analysis, EachFormReachesTheLibraryAndOnlyMarkedEventsTheService) {
  Start();
  EXPECT_EQ(statistics->started, std::pair(std::string("ZUB5"), false));
  EXPECT_TRUE(service->collecting);

  OurGameAnalysis::Event("_ShowMoreGamePanel");
  // With a label and no value, the library receives "default" as the value.
  OurGameAnalysis::Event("song_Bop", "Quit");
  OurGameAnalysis::Event("song_Bop", "AssestBundle", "downloadSuccess");
  EXPECT_THAT(
      statistics->sent,
      testing::ElementsAre(RecordingStatistics::Sent{"_ShowMoreGamePanel", {}},
                           RecordingStatistics::Sent{"song_Bop", {{"Quit", "default"}}},
                           RecordingStatistics::Sent{"song_Bop", {{"AssestBundle", "downloadSuccess"}}}));
  // None of the names so far begins with FB_, so the service heard nothing.
  EXPECT_TRUE(service->logged.empty());

  // The parts are joined with "_", and the space and the hyphen become "_" too, so "FB_level up"
  // and "a-b" give "FB_level_up_a_b". The parameters keep the text unchanged.
  OurGameAnalysis::Event("FB_level up", "a-b", "3 ü");
  OurGameAnalysis::Event("FB_x", "é");
  OurGameAnalysis::Event("FB_");
  ASSERT_EQ(service->logged.size(), 3u);
  // Each byte of a character outside ASCII becomes a "_" of its own.
  EXPECT_EQ(service->logged[0].name, "FB_level_up_a_b_3__");
  EXPECT_THAT(service->logged[0].parameters,
              testing::ElementsAre(platform::AnalyticsParameter{"label", "a-b"},
                                   platform::AnalyticsParameter{"value_str", "3 ü"}));
  EXPECT_EQ(service->logged[1].name, "FB_x__");
  EXPECT_THAT(service->logged[1].parameters,
              testing::ElementsAre(platform::AnalyticsParameter{"label", "é"}));
  EXPECT_EQ(service->logged[2].name, "FB_");
  EXPECT_TRUE(service->logged[2].parameters.empty());
  EXPECT_EQ(statistics->sent.back(), (RecordingStatistics::Sent{"FB_", {}}));

  // An empty name becomes "_", so the result is not empty. Letters, digits and underscores stay as
  // they are.
  EXPECT_EQ(OurGameAnalysis::ReplaceSpecialCharactersOptimized(""), "_");
  EXPECT_EQ(OurGameAnalysis::ReplaceSpecialCharactersOptimized("a.b/c_9"), "a_b_c_9");
}

TEST_F(Analysis, EachSumIsReportedInPortionsOfItsThreshold) {
  Start();
  // After which notification of 4,000 micros each a row is reported, and with how much.
  const std::map<int, std::vector<std::pair<std::string, double>>> reports{
      {3, {{"Total_Ads_Revenue_Per001", 0.012}}},  {6, {{"Total_Ads_Revenue_Per001", 0.012}}},
      {8, {{"Total_Ads_Revenue_Per003", 0.032}}},  {9, {{"Total_Ads_Revenue_Per001", 0.012}}},
      {12, {{"Total_Ads_Revenue_Per001", 0.012}}}, {13, {{"Total_Ads_Revenue_Per005", 0.052}}},
  };
  // The third payment brings the first sum to 0.012, which is reported whole, and the sum restarts
  // at 0; hence the reports at 6, 9 and 12. The other sums grow independently, one reaching 0.032
  // at the eighth payment and another 0.052 at the thirteenth.
  for (int notification = 1; notification <= 13; ++notification) {
    // Cleared in each round, so that index 0 below is this payment's own entry.
    service->logged.clear();
    statistics->sent.clear();
    OurGameAnalysis::AdOnpaidEvent("USD", 4000);

    ASSERT_FALSE(service->logged.empty());
    EXPECT_EQ(service->logged[0].name, "Ad_Impression_Revenue");
    EXPECT_THAT(
        service->logged[0].parameters,
        testing::ElementsAre(platform::AnalyticsParameter{platform::AnalyticsService::kCurrency, "USD"},
                             platform::AnalyticsParameter{platform::AnalyticsService::kValue, 0.004}));
    const auto expected = reports.contains(notification) ? reports.at(notification)
                                                         : std::vector<std::pair<std::string, double>>{};
    // One more than the reports, for the entry of the payment itself, which the library does not
    // receive. The assertion stops the test before the loop could index past the end.
    ASSERT_EQ(service->logged.size(), expected.size() + 1) << "notification " << notification;
    ASSERT_EQ(statistics->sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto& logged = service->logged[i + 1];
      EXPECT_EQ(logged.name, expected[i].first);
      EXPECT_EQ(std::get<std::string>(logged.parameters.at(0).second), "USD");
      EXPECT_NEAR(std::get<double>(logged.parameters.at(1).second), expected[i].second, 1e-9);
      // The library hears of the threshold, without the amount.
      EXPECT_EQ(statistics->sent[i], (RecordingStatistics::Sent{expected[i].first, {}}));
    }
    if (notification == 2) {
      // Sums are kept as text. Until its first report, each row holds the same total, here twice
      // 0.004.
      EXPECT_EQ(store.GetString("Total_Ads_Revenue_Per001"), "0.008");
      EXPECT_EQ(store.GetString("Total_Ads_Revenue_Per050"), "0.008");
    }
  }
  // What came in since each row's last report: one payment, five, none, and all thirteen for the
  // row that has not reported yet.
  EXPECT_NEAR(Sum("Total_Ads_Revenue_Per001"), 0.004, 1e-9);
  EXPECT_NEAR(Sum("Total_Ads_Revenue_Per003"), 0.02, 1e-9);
  EXPECT_NEAR(Sum("Total_Ads_Revenue_Per005"), 0, 1e-9);
  EXPECT_NEAR(Sum("Total_Ads_Revenue_Per050"), 0.052, 1e-9);

  // Each notification was saved at once.
  engine::Preferences reopened(game.resources / "data");
  // Reads the directory afresh, and the test itself never saved, so the value must have been
  // written by the payment call.
  EXPECT_EQ(reopened.GetString("Total_Ads_Revenue_Per050"), store.GetString("Total_Ads_Revenue_Per050"));
}

TEST_F(Analysis, InvalidPaymentsAreReportedAndNotSummed) {
  Start();
  const struct {
    std::string currency;
    std::int64_t micros;
    std::string amount;
  } cases[]{{"USD", 1'500'000, "1.500000"},
            {"EUR", 4000, "0.004000"},
            {"USD", 0, "0.000000"},
            {"USD", -10, "-0.000010"},
            {"usd", 4000, "0.004000"}};
  // The amount is the micros divided by a million, with six decimals. The cases are a payment over
  // one dollar, another currency, zero, a negative amount and a currency code in lower case, which
  // does not count as USD.
  for (const auto& paid : cases) {
    statistics->sent.clear();
    OurGameAnalysis::AdOnpaidEvent(paid.currency, paid.micros);
    EXPECT_THAT(statistics->sent, testing::ElementsAre(RecordingStatistics::Sent{
                                      "AdOnpaid_Invalid_Data", {{paid.currency, paid.amount}}}));
  }
  // An invalid payment does not even get the entry that each valid one has in the service.
  EXPECT_TRUE(service->logged.empty());
  EXPECT_TRUE(store.Keys("Total_Ads_Revenue").empty());

  // A dollar exactly is still a payment.
  OurGameAnalysis::AdOnpaidEvent("USD", 1'000'000);
  // The 1 is left from the last invalid case, as the list is cleared before each; the payment of
  // one dollar added none.
  EXPECT_EQ(statistics->Count("AdOnpaid_Invalid_Data"), 1);
}

TEST_F(Analysis, AnAbnormalSumIsBlockedAndRestarts) {
  Start();
  // With 0.6 added this sum comes to 1.09, which is blocked instead of reported.
  store.SetString("Total_Ads_Revenue_Per050", "0.49");
  store.SetString("Total_Ads_Revenue_Per020", "not a number");
  OurGameAnalysis::AdOnpaidEvent("USD", 600'000);
  EXPECT_THAT(statistics->sent,
              testing::Contains(RecordingStatistics::Sent{"AdRevenue_Abnormal_Blocked",
                                                          {{"Total_Ads_Revenue_Per050", "1.090000"}}}));
  EXPECT_EQ(statistics->Count("Total_Ads_Revenue_Per050"), 0);
  // An unreadable sum counted as 0, so 0.6 was reported.
  EXPECT_EQ(statistics->Count("Total_Ads_Revenue_Per020"), 1);
  // Reported and blocked rows alike end at 0.
  for (const auto& row : OurGameAnalysis::PerRevenueEvents) EXPECT_EQ(store.GetString(row.EventName), "0");
}

TEST_F(Analysis, WithoutTheServiceSumsGoOnToTheLibraryOnly) {
  // Created before Start, so that it catches what Init logs about the status.
  const test::LogCapture log;
  Start("missing");
  EXPECT_FALSE(service->collecting);
  EXPECT_THAT(log.Text(), testing::HasSubstr("missing"));
  for (int i = 0; i < 3; ++i) OurGameAnalysis::AdOnpaidEvent("USD", 4000);
  EXPECT_TRUE(service->logged.empty());
  EXPECT_EQ(statistics->Count("Total_Ads_Revenue_Per001"), 1);
  // Three payments make 0.012, enough for the smallest threshold but not for this one, so the sum
  // is still whole.
  EXPECT_NEAR(Sum("Total_Ads_Revenue_Per003"), 0.012, 1e-9);
}

TEST_F(Analysis, PaymentsFromAdThreadsAreSummedOnTheMainThreadWithoutLoss) {
  Start();
  constexpr int kThreads = 4;
  constexpr int kEach = 25;
  {
    // The threads are joined at the end of this block, so all the calls have returned before the
    // checks below.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([] {
        for (int i = 0; i < kEach; ++i) OurGameAnalysis::AdOnpaidEvent("USD", 4000);
      });
    }
  }
  EXPECT_FALSE(store.HasKey("Total_Ads_Revenue_Per001"));  // Not before the main thread's next frame.
  // This frame works off all the waiting payments on the main thread.
  game.Frame();
  // 100 notifications of 0.004: 33 reports of 0.012, and 0.004 left.
  EXPECT_EQ(statistics->Count("Total_Ads_Revenue_Per001"), 33);
  EXPECT_NEAR(Sum("Total_Ads_Revenue_Per001"), 0.004, 1e-9);
  // The batch comes to 0.4 in total, and summing it within a single frame does not make it
  // abnormal.
  EXPECT_EQ(statistics->Count("AdRevenue_Abnormal_Blocked"), 0);
}

}  // namespace
