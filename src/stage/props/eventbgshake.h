#pragma once

#include "services/Engine.h"

// A sprite that the chart shows, shaking diagonally, and hides again.
class eventbgshake : public Component {
 public:
  static void Describe(Schema<eventbgshake>& schema);

 private:
  void Awake() override;
  void Start() override { originalPosition = Owner().Position(); }
  void Update() override;
  void Show(bool shown);

  float intensity = 0.35f;
  float speed = 35;  // Radians a second.
  Vec3 originalPosition{0};
  bool isshake = false;
};
