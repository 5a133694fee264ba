#pragma once

#include "BrelvanTools/SDK/Singleton.h"

namespace BrelvanTools {

// Keeps the list of the maker's other apps that the promotion tiles show, and caches their pictures.
class PromoManager : public Singleton<PromoManager> {
 public:
  static void Describe(engine::Schema<PromoManager>& schema);

  void Init() override;

  bool isInit = false;
};

}  // namespace BrelvanTools
