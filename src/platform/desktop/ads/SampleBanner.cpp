/*
 * Acts out a banner's life: a load that ends after a set delay, then showing, hiding and
 * destroying one bottom card. The load finishes on the main thread and hands its listener calls to
 * the SDK thread. Both work on a shared State, which can outlast the banner, and a Show or Hide
 * made during the load leaves its wish there in `hidden`.
 */
#include "platform/desktop/ads/SampleBanner.h"

#include <fmt/core.h>

#include "platform/desktop/ads/SampleCards.h"
#include "platform/desktop/ads/SdkThread.h"

namespace platform {

namespace {

constexpr std::int64_t kPaidMicros = 350;

}  // namespace

SampleBanner::State::State(float height, SdkThread& thread) : card("Banner", height, kPaidMicros, thread) {}

SampleBanner::SampleBanner(std::string unitId, float height, SampleAd behaviour, double loadSeconds,
                           SdkThread& thread)
    : unitId_(std::move(unitId)),
      behaviour_(behaviour),
      loadSeconds_(loadSeconds),
      thread_(thread),
      state_(std::make_shared<State>(height, thread)) {}

SampleBanner::~SampleBanner() { Destroy(); }

// The listeners and notifications are copied here, so those set after this call are not heard by
// this load.
void SampleBanner::LoadAd() {
  // A banner that is destroyed, or let go, before its load ends hears nothing more: its listeners may hold
  // on to the view that is gone.
  thread_.Later(loadSeconds_, [&thread = thread_, state = state_, behaviour = behaviour_, loaded = loaded,
                               failedToLoad = failedToLoad, told = notifications] {
    if (state->destroyed) return;
    if (behaviour == SampleAd::FailsToLoad) {
      thread.Report(0, [state, failedToLoad] {
        if (failedToLoad && !state->destroyed)
          failedToLoad({3, "No fill: the sample banner is set to fail to load."});
      });
      return;
    }
    // Set before `hidden` is read, while Show() clears `hidden` before it reads `loaded`.
    // Whichever side comes second sees both flags, so a Show() during the end of a load is not
    // lost.
    state->loaded = true;
    // `destroyed` is tested again inside the report, as Destroy() may come between queueing and
    // running it.
    thread.Report(0, [state, loaded] {
      if (loaded && !state->destroyed) loaded();
    });
    if (!state->hidden) state->card.Show(told, behaviour == SampleAd::FailsToShow);
  });
}

void SampleBanner::Show() {
  state_->hidden = false;
  if (state_->loaded) state_->card.Show(notifications, behaviour_ == SampleAd::FailsToShow);
}

void SampleBanner::Hide() {
  state_->hidden = true;
  state_->card.Hide();
}

void SampleBanner::Destroy() {
  state_->destroyed = true;
  state_->card.Destroy();
}

float SampleBanner::HeightInPixels() const { return state_->card.Height() * PixelsPerCardUnit(); }

std::string SampleBanner::ResponseInfo() const {
  return fmt::format("{{ \"adapter\": \"desktop sample ads\", \"format\": \"banner\", \"unit\": \"{}\" }}",
                     unitId_);
}

}  // namespace platform
