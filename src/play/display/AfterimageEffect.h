#pragma once

#include "services/Engine.h"

// Draws fading copies of its object's recent sprites behind it.
class AfterimageEffect : public Component {
 public:
  static void Describe(Schema<AfterimageEffect>& schema);

 private:
  struct AfterimageData {
    Ref<Sprite> sprite;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale;
    Color color;
  };

  void Awake() override;
  void Update() override;

  void Record();

  int afterimageCount = 2;
  // Factors from one copy to the next.
  float alphaDecay = 0.5f;
  float scaleDecay = 0.95f;
  std::vector<AfterimageData> afterimageHistory;  // Oldest first.
  std::vector<Handle<SpriteRenderer>> afterimageInstances;
  int frameCounter = 0;
};
