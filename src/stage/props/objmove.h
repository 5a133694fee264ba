#pragma once

#include "services/Engine.h"

// A prop's idle motion: it bobs, sways, rocks and pulses. Equal bounds on x or y make a steady drift.
class objmove : public Component {
 public:
  static void Describe(Schema<objmove>& schema);

  // Faces a direction: 0 none, 1 left, 2 up, 3 right, 4 down, 5 up and left.
  void JugeForw(int type);
  // One frame's walk in that direction.
  void Run();

  Vec3 forw{0};

  // Chart events switch these.
  bool PosYanim = false, PosXanim = false, PosZanim = false, Aphaanim = false;

 private:
  void Start() override { _initialPosition = Owner().LocalPosition(); }
  void Update() override;
  void Move();
  void Rock();
  void Pulse();

  float YMinRange = 0, YMaxRange = 0, YSpeed = 1;
  float XMinRange = 0, XMaxRange = 0, XSpeed = 1;
  float ZMinRange = 0, ZMaxRange = 0, ZSpeed = 1;  // Degrees.
  float AphaMinRange = 0, AphaMaxRange = 0, AphaSpeed = 0.1f;
  Handle<SpriteRenderer> sprite;
  // It moves only while the notes scroll.
  bool IsDeadMove = false;

  Vec3 _initialPosition{0};
  float _yMovementFactor = 0, _xMovementFactor = 0;
  float _yDirection = 1, _xDirection = 1;
};
