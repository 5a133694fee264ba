/*
 * Shows a native ad as a bottom card of fixed height. The card does the showing, hiding and
 * reporting; this class adds the `rendered_` flag, which decides whether a height is told.
 */
#include "platform/desktop/ads/SampleNativeOverlay.h"

#include <fmt/core.h>

#include "platform/desktop/ads/SampleCards.h"

namespace platform {

namespace {

constexpr std::int64_t kPaidMicros = 1800;

}  // namespace

SampleNativeOverlay::SampleNativeOverlay(std::string unitId, bool failsToShow, SdkThread& thread)
    : unitId_(std::move(unitId)), failsToShow_(failsToShow), card_("Native", kHeight, kPaidMicros, thread) {}

SampleNativeOverlay::~SampleNativeOverlay() { Destroy(); }

// The style is ignored. Marking the ad as rendered lets a caller ask for its height before showing
// it.
void SampleNativeOverlay::RenderTemplate(const std::string&) { rendered_ = true; }

void SampleNativeOverlay::Show() {
  // Set even for an ad that is to fail, so its height is told from here until Destroy().
  rendered_ = true;
  card_.Show(notifications, failsToShow_);
}

void SampleNativeOverlay::Hide() { card_.Hide(); }

void SampleNativeOverlay::Destroy() {
  card_.Destroy();
  rendered_ = false;
}

float SampleNativeOverlay::TemplateHeightInPixels() const {
  return rendered_ ? card_.Height() * PixelsPerCardUnit() : 0;
}

std::string SampleNativeOverlay::ResponseInfo() const {
  return fmt::format("{{ \"adapter\": \"desktop sample ads\", \"format\": \"native\", \"unit\": \"{}\" }}",
                     unitId_);
}

}  // namespace platform
