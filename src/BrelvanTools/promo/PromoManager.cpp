#include "BrelvanTools/promo/PromoManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace BrelvanTools {

void PromoManager::Describe(engine::Schema<PromoManager>&) {}

void PromoManager::Init() {
  if (isInit) return;
  isInit = true;
  engine::log::Info("PromoManager Init");
}

}  // namespace BrelvanTools
