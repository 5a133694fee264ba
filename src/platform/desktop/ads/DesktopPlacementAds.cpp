/*
 * Plays a network of named placements on the frame clock. Each call queues its answer in `due_`,
 * and Run takes out what is due in the update phase and calls the listeners from there. Initialize
 * has to be answered before a load can succeed, a load puts the placement into `loaded_`, and Show
 * takes it out again. Listeners are held by reference, so they must outlive the answers still
 * waiting.
 */
#include "platform/desktop/ads/DesktopPlacementAds.h"

#include "engine/core/Time.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "platform/desktop/ads/SampleAdCard.h"
#include "platform/desktop/ads/SampleCards.h"

namespace platform {

using namespace engine;

namespace {

// The network's error numbers, as its listeners receive them.
enum Error { kNotInitialized = 1, kInternal = 2, kNoFill = 3, kNotReady = 4, kUnknownPlacement = 5 };

}  // namespace

DesktopPlacementAds::Kind DesktopPlacementAds::KindOf(const std::string& placement) {
  if (placement == "Rewarded_Android" || placement == "Rewarded_iOS") return Kind::Rewarded;
  if (placement == "Interstitial_Android" || placement == "Interstitial_iOS") return Kind::Interstitial;
  return Kind::Unknown;
}

// Counts from the time of the last update: at 10.0 a delay of 2 is due at 12.0. A delay of 0 asked
// for by a running action waits for the next update, because the list for this one has already
// been taken.
void DesktopPlacementAds::Later(double delay, Action action) { due_.Add(now_ + delay, std::move(action)); }

void DesktopPlacementAds::Initialize(const std::string&, bool, PlacementListener& listener) {
  Later(0, [this, &listener] {
    if (settings_.secondAdStart != SampleStart::Starts) {
      return listener.OnInitializationFailed(kInternal, "The sample network is set to fail to start.");
    }
    started_ = true;
    listener.OnInitializationComplete();
  });
}

void DesktopPlacementAds::Load(const std::string& placement, PlacementListener& listener) {
  Later(settings_.adLoadSeconds, [this, placement, &listener] {
    const Kind kind = KindOf(placement);
    // Checked when the delay is over, not when Load is called, so a load asked for before the
    // start is reported can still succeed.
    if (!started_) return listener.OnPlacementFailedToLoad(placement, kNotInitialized, "Not initialized.");
    if (kind == Kind::Unknown)
      return listener.OnPlacementFailedToLoad(placement, kUnknownPlacement, "No such placement.");
    // Unknown placements have been turned away above, so whatever is not rewarded is an
    // interstitial.
    const SampleAd behaviour =
        kind == Kind::Rewarded ? settings_.secondAdRewarded : settings_.secondAdInterstitial;
    if (behaviour == SampleAd::FailsToLoad) {
      return listener.OnPlacementFailedToLoad(placement, kNoFill,
                                              "The sample placement is set to fail to load.");
    }
    loaded_.insert(placement);
    listener.OnPlacementLoaded(placement);
  });
}

void DesktopPlacementAds::Show(const std::string& placement, PlacementListener& listener) {
  const Kind kind = KindOf(placement);
  const SampleAd behaviour =
      kind == Kind::Rewarded ? settings_.secondAdRewarded : settings_.secondAdInterstitial;
  // A placement is shown once for each load.
  if (!loaded_.erase(placement)) {
    // An unknown placement ends here too, since it never gets into `loaded_`. The erase comes
    // before the failure set for showing, so that failure also uses up the load.
    return Later(0, [placement, &listener] {
      listener.OnShowFailed(placement, kNotReady, "The placement is not loaded.");
    });
  }
  if (behaviour == SampleAd::FailsToShow) {
    return Later(0, [placement, &listener] {
      listener.OnShowFailed(placement, kInternal, "The sample placement is set to fail when it is shown.");
    });
  }
  SampleAdCard& card = OpenSampleCard(kind == Kind::Rewarded ? "PlacementRewarded" : "PlacementInterstitial");
  card.onOutcome = [this, placement, &listener](SampleAdCard::Outcome outcome) {
    // Being watched is not the end of the card: it reports a closing outcome afterwards, and
    // completion waits for that so the listener hears it once.
    if (outcome == SampleAdCard::Outcome::Watched) return;
    const ShowCompletion completion =
        outcome == SampleAdCard::Outcome::Skipped ? ShowCompletion::Skipped : ShowCompletion::Completed;
    Later(0, [placement, completion, &listener] { listener.OnShowComplete(placement, completion); });
  };
  // Queued before any outcome of the card can be, and equal times keep their order, so the start
  // is reported ahead of the completion.
  Later(0, [placement, &listener] { listener.OnShowStarted(placement); });
}

void DesktopPlacementAds::Run(Phase phase) {
  if (phase != Phase::Update) return;
  now_ = Time::RealNow();
  for (Action& action : due_.TakeDue(now_)) Guard(nullptr, "a sample placement's report", action);
}

}  // namespace platform
