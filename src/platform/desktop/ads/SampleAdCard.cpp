/*
 * Runs one sample card: a countdown, the buttons that go with it, and the outcome told through
 * `onOutcome`. Start sets up the count, and Update first follows the wish of the ad that owns the
 * card, then counts down. The ways out meet in `ended_`, which lets only the first of them take
 * effect.
 */
#include "platform/desktop/ads/SampleAdCard.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace platform {

using namespace engine;

void SampleAdCard::Describe(Schema<SampleAdCard>& schema) {
  schema.Field("seconds", &SampleAdCard::seconds);
  schema.Field("closesWhenWatched", &SampleAdCard::closesWhenWatched);
  schema.Field("countdownText", &SampleAdCard::countdownText);
  schema.Field("countdown", &SampleAdCard::countdown);
  schema.Field("timer", &SampleAdCard::timer);
  schema.Field("closeButton", &SampleAdCard::closeButton);
  schema.Field("skipButton", &SampleAdCard::skipButton);
  schema.Field("group", &SampleAdCard::group);
  schema.Handler("Close", &SampleAdCard::Close);
  schema.Handler("Skip", &SampleAdCard::Skip);
  schema.Handler("Consent", &SampleAdCard::Consent);
  schema.Handler("Refuse", &SampleAdCard::Refuse);
}

void SampleAdCard::SetHeight(float height) {
  // Only the height changes; the width stays as it was laid out.
  RectTransform& frame = RectTransform::Ensure(Owner());
  frame.SetSizeDelta({frame.SizeDelta().x, height});
}

float SampleAdCard::Height() const { return RectTransform::Ensure(Owner()).Area().Size().y; }

void SampleAdCard::Start() {
  left_ = seconds;
  // A card with no seconds can be closed from the start and never reports that it was watched.
  counting_ = seconds > 0;
  if (skipButton) skipButton->SetActive(counting_);
  if (closeButton) closeButton->SetActive(!counting_);
  if (timer) timer->SetActive(counting_);
  ShowCountdown();
  // Applied here as well, so a card that is already unwanted or hidden does not wait for its first
  // Update.
  Follow();
}

void SampleAdCard::Update() {
  Follow();
  if (!counting_ || ended_) return;
  // Stops at zero, and goes on counting while the card is hidden.
  left_ = std::max(0.0f, left_ - Time::RealDelta());
  ShowCountdown();
  if (left_ <= 0) CountedDown();
}

void SampleAdCard::Follow() {
  if (wish->gone && !ended_) {
    // Its ad was destroyed under it: it goes without a word.
    ended_ = true;
    Owner().Destroy();
    return;
  }
  if (!group) return;
  const bool visible = wish->visible;
  group->SetAlpha(visible ? 1 : 0);
  // A hidden card still exists, so it must let pointers through to what lies beneath.
  group->blocksPointers = visible;
}

void SampleAdCard::ShowCountdown() {
  if (!countdown) return;
  std::string text = countdownText;
  if (const auto at = text.find("{}"); at != text.npos) {
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is over.
    text.replace(at, 2, std::to_string(static_cast<int>(std::ceil(left_))));
  }
  countdown->SetText(text);
}

void SampleAdCard::CountedDown() {
  counting_ = false;
  // Told before any closing, so a card that closes by itself reports Watched and then Closed.
  Report(Outcome::Watched);
  if (closesWhenWatched) return End(Outcome::Closed);
  if (skipButton) skipButton->SetActive(false);
  if (timer) timer->SetActive(false);
  if (closeButton) closeButton->SetActive(true);
}

void SampleAdCard::End(Outcome outcome) {
  if (ended_) return;
  // Set before the report, so a callback that leads back here cannot end the card twice.
  ended_ = true;
  Report(outcome);
  Owner().Destroy();
}

void SampleAdCard::Report(Outcome outcome) {
  if (onOutcome) onOutcome(outcome);
}

}  // namespace platform
