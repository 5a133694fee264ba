/*
 * Walks the desktop's consent flow: an update, then the form where one is required, and an answer
 * that is kept for later runs. The first object gives or obtains the answer, and a second one
 * built on the same settings stands for the next run. Reports arrive on the ad thread, so the
 * journal keeps the thread of each line as well as its text.
 */
#include <fmt/core.h>

#include "engine/io/Files.h"
#include "platform/SampleAdWorld.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

struct Case {
  SampleConsent setting;
  std::optional<SampleAdCard::Outcome> answer;  // For a form.
  Lines told;
  bool canRequestAds;
};

class EachConsent : public test::SampleAdWorld, public testing::WithParamInterface<Case> {
 protected:
  // As the ad manager asks: an update, then the form when one is required.
  void Ask() {
    // The form is asked for inside the update's answer, so an update that fails ends the sequence
    // with its one error line.
    Consent().Update(false, [this](std::optional<AdError> error) {
      if (error) return journal.Note(fmt::format("update error {}", error->code));
      journal.Note("updated");
      Consent().LoadAndShowFormIfRequired(
          [this](std::optional<AdError> error) { journal.Note(error ? "form error" : "dismissed"); });
    });
  }
};

TEST_P(EachConsent, AnswersAsTheSettingSaysAndALaterRunKnowsTheAnswerAtOnce) {
  const Case& test = GetParam();
  settings.adConsent = test.setting;
  // Without an earlier answer on disk, ads may not be requested before the update.
  EXPECT_FALSE(Consent().CanRequestAds());
  Ask();
  game.Run(0.1);
  if (test.answer) {
    SampleAdCard* form = TopCard();
    ASSERT_NE(form, nullptr);
    // The form is on screen but unanswered, so its dismissal must not have been reported yet.
    EXPECT_TRUE(journal.Lines() == Lines{"updated"});
    if (*test.answer == SampleAdCard::Outcome::Consented) form->Consent();
    if (*test.answer == SampleAdCard::Outcome::Refused) form->Refuse();
    game.Run(0.05);
  }
  EXPECT_EQ(TopCard(), nullptr);
  EXPECT_EQ(journal.Lines(), test.told);
  EXPECT_EQ(Consent().CanRequestAds(), test.canRequestAds);
  for (const std::thread::id thread : journal.Threads()) EXPECT_EQ(thread, Thread().Id());

  // The next run: the cached answer is there before the update, and a form is not asked again.
  DesktopConsent later(settings, Thread());
  EXPECT_EQ(later.CanRequestAds(), test.canRequestAds);
  bool dismissed = false;
  later.Update(false, [&](std::optional<AdError> error) {
    if (!error) later.LoadAndShowFormIfRequired([&](std::optional<AdError>) { dismissed = true; });
  });
  game.Run(0.1);
  EXPECT_EQ(TopCard(), nullptr);
  // A failed update never reaches the form step. In the other cases the dismissal is reported
  // although no form appeared.
  EXPECT_EQ(dismissed, test.setting != SampleConsent::Error);
  EXPECT_EQ(later.CanRequestAds(), test.canRequestAds);
}

// A refusal is told exactly as a consent is; the difference shows in whether ads can be requested.
INSTANTIATE_TEST_SUITE_P(
    SampleAds, EachConsent,
    testing::Values(
        Case{SampleConsent::Granted, {}, {"updated", "dismissed"}, true},
        Case{SampleConsent::Refused, {}, {"updated", "dismissed"}, false},
        Case{SampleConsent::Error, {}, {"update error 1"}, false},
        Case{SampleConsent::Form, SampleAdCard::Outcome::Consented, {"updated", "dismissed"}, true},
        Case{SampleConsent::Form, SampleAdCard::Outcome::Refused, {"updated", "dismissed"}, false}));

struct ConsentCache : test::SampleAdWorld {};

TEST_F(ConsentCache, AFailedUpdateKeepsTheAnswerOfAnEarlierRun) {
  // Stands for the answer an earlier run left, and has to be there before Consent is first used.
  engine::ReplaceFile(data / "ad-consent.txt", "granted");
  settings.adConsent = SampleConsent::Error;
  EXPECT_TRUE(Consent().CanRequestAds());
  bool failed = false;
  Consent().Update(false, [&](std::optional<AdError> error) { failed = error.has_value(); });
  game.Run(0.1);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(Consent().CanRequestAds());
}

}  // namespace
