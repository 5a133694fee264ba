#pragma once

#include "services/Engine.h"

// Scrolls a texture, and flies a prop across the stage again and again once the chart asks for it.
class BgMove : public Component {
 public:
  static void Describe(Schema<BgMove>& schema);

 private:
  void Awake() override;
  void Update() override;
  void Close();

  void Fly();
  void FlyObj();
  void FlyImage(Image& image);
  void FlyFor5To10Seconds(Vec3 start, Vec3 end);
  void FallSmall();
  void ShuffleOrder();
  // What ends a flight, so that the next begins.
  Action Again();

  Ref<Material> material;
  float speed = 0;  // Of the texture.
  Handle<Object> obj;
  int Songid = 0;  // Chooses the flight; 0 is the general one, of `obj`.
  bool t = false;  // Ready for the next flight.
};
