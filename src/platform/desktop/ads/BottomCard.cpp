/*
 * Steers a card that lives on the main thread from calls that may come on other threads. The two
 * share one CardWish: this side sets its flags, and the card reads them. The first Show that does
 * not fail queues the making of the card and its reports; later ones only make it visible again.
 */
#include "platform/desktop/ads/BottomCard.h"

#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SampleCards.h"
#include "platform/desktop/ads/SdkThread.h"

namespace platform {

BottomCard::BottomCard(std::string card, float height, std::int64_t paidMicros, SdkThread& thread)
    : card_(std::move(card)),
      height_(height),
      paidMicros_(paidMicros),
      thread_(thread),
      wish_(std::make_shared<CardWish>()) {
  wish_->visible = false;
}

BottomCard::~BottomCard() { wish_->gone = true; }

void BottomCard::Show(const AdNotifications& notifications, bool fails) {
  if (wish_->gone || failed_) return;
  if (fails) {
    failed_ = true;
    thread_.Report(0, [failed = notifications.failedToOpen] {
      if (failed) failed({2, "The sample ad is set to fail when it is shown."});
    });
    return;
  }
  // Set before the card is queued, and read from the shared wish rather than copied, so a Hide
  // that comes before the card exists still counts.
  wish_->visible = true;
  if (opened_.exchange(true)) return;
  // Captures copies and the shared wish, never `this`, since the BottomCard may be destroyed
  // before this runs.
  thread_.Later(0, [card = card_, height = height_, wish = wish_] {
    if (wish->gone) return;
    SampleAdCard& shown = OpenSampleCard(card);
    shown.SetHeight(height);
    shown.wish = wish;
  });
  thread_.Report(0, [told = notifications, micros = paidMicros_] {
    if (told.impression) told.impression();
    if (told.paid) told.paid(micros, "USD");
  });
}

void BottomCard::Hide() { wish_->visible = false; }

void BottomCard::Destroy() { wish_->gone = true; }

bool BottomCard::IsShown() const { return wish_->visible && !wish_->gone; }

}  // namespace platform
