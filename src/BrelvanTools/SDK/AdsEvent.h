#pragma once

#include "engine/scene/Component.h"

namespace BrelvanTools {

// Announces the game scene on the ads bus, EventManager<GameEventForAds>, when it is enabled. Nothing listens
// there in this game.
class AdsEvent : public engine::Component {
 private:
  void OnEnable() override;
};

}  // namespace BrelvanTools
