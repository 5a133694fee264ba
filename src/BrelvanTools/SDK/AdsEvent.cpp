/*
 * Posts OnEnterGame with itself as the sender each time OnEnable runs, not just once.
 */
#include "BrelvanTools/SDK/AdsEvent.h"

#include "foundation/events/EventManager.h"

namespace BrelvanTools {

void AdsEvent::OnEnable() {
  Log::Info("AdsEvent: the game scene has begun.");
  EventManager<GameEventForAds>::PostNotification(GameEventForAds::OnEnterGame, this);
}

}  // namespace BrelvanTools
