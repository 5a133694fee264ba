#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Host.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace test {

// A host without a screen, whose pictures are pending while a test says so.
struct TestHost : engine::Host {
  bool PicturesPending() const override { return picturesPending; }

  bool picturesPending = false;
};

// A world on a virtual clock, whose built-in resources are a folder that the test fills.
class TestWorld {
 public:
  TestWorld();

  // Runs one frame of the given length.
  void Frame(double seconds = 1.0 / 100);
  // Runs frames, a hundred to the second.
  void Run(double seconds);
  // Copies a template that is given as text.
  engine::Object& Make(std::string_view json, engine::Object* parent = nullptr);

  TempDir resources;
  engine::VirtualClock clock;
  TestHost host;
  engine::World world{clock, host, 1};
};

}  // namespace test
